// parlento-dictc: compiles the readable dictionary sources of data/dict into
// the dictionary and target-word files the program reads, and creates empty
// user databases.
//
//   parlento-dictc compile --lang fi --db Finnish.db --wds English.wds
//                          curated-fi-en.tsv import-fi-en.tsv
//   parlento-dictc user-db Finnish.oma English.oma
//
// A source entry that would damage a file stops the compile with a message
// naming the file and line and a non-zero exit; no output is written then.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tools/dictc/dictc.h"

namespace {

int Usage() {
    std::cerr << "usage: parlento-dictc compile --lang fi|en --db OUT.db --wds OUT.wds SOURCE.tsv...\n"
                 "       parlento-dictc user-db FILE...\n";
    return 2;
}

// Writes through a temporary file and a rename, so a reader never sees a
// half-written file and a failed write leaves the old one in place.
bool WriteFile(const std::string& path, const std::string& bytes) {
    std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    return !ec;
}

int CompileCommand(const std::vector<std::string>& args) {
    std::string lang, dbPath, wdsPath;
    std::vector<std::string> sources;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--lang" && i + 1 < args.size()) lang = args[++i];
        else if (args[i] == "--db" && i + 1 < args.size()) dbPath = args[++i];
        else if (args[i] == "--wds" && i + 1 < args.size()) wdsPath = args[++i];
        else if (args[i].rfind("--", 0) == 0) return Usage();
        else sources.push_back(args[i]);
    }
    if ((lang != "fi" && lang != "en") || dbPath.empty() || wdsPath.empty() || sources.empty()) return Usage();
    auto language = lang == "fi" ? dictc::SourceLanguage::Finnish : dictc::SourceLanguage::English;
    try {
        std::vector<dictc::Entry> entries;
        std::map<std::string, std::size_t> owner;
        for (const std::string& s : sources) dictc::ReadSource(s, language, entries, owner);
        dictc::CheckWordClasses(entries);
        dictc::Compiled c = dictc::Compile(entries);
        if (!WriteFile(wdsPath, c.wds) || !WriteFile(dbPath, c.db)) {
            std::cerr << "parlento-dictc: cannot write " << dbPath << " or " << wdsPath << "\n";
            return 1;
        }
        std::cout << "parlento-dictc: " << dbPath << ": " << c.headwords << " headwords, " << c.keys
                  << " keys; " << wdsPath << ": " << c.targetLines << " target words\n";
    } catch (const dictc::SourceError& e) {
        std::cerr << "parlento-dictc: error: " << e.message << "\n";
        return 1;
    }
    return 0;
}

// An empty user database holds one empty line (CR LF). An existing file with
// content is the user's own word pairs and is never touched.
int UserDbCommand(const std::vector<std::string>& files) {
    if (files.empty()) return Usage();
    for (const std::string& f : files) {
        std::error_code ec;
        bool exists = std::filesystem::exists(f, ec);
        if (exists && std::filesystem::file_size(f, ec) > 0) continue;
        std::ofstream out(f, std::ios::binary | std::ios::trunc);
        out << "\r\n";
        if (!out) {
            std::cerr << "parlento-dictc: cannot write " << f << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage();
    std::string command = args.front();
    args.erase(args.begin());
    if (command == "compile") return CompileCommand(args);
    if (command == "user-db") return UserDbCommand(args);
    return Usage();
}
