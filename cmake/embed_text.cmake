# cmake -DIN="file1|file2|…" -DOUT=file.cpp -DNAME=function -P embed_text.cmake
# Writes a C++ source whose function NAME returns the texts of the files, joined in the order given,
# so that Qt-free code carries them.
string(REPLACE "|" ";" files "${IN}")
set(content "")
foreach(f ${files})
  file(READ ${f} part)
  string(APPEND content "${part}")
endforeach()
file(WRITE ${OUT} "// Generated from ${IN}; do not edit.\n#include <string>\n\n"
  "const std::string& ${NAME}() {\n    static const std::string text = R\"EL_EMBED(${content})EL_EMBED\";\n    return text;\n}\n")
