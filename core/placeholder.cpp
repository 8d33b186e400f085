// core placeholder
