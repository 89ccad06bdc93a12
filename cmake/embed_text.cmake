# cmake -DIN=file -DOUT=file.cpp -DNAME=function -P embed_text.cmake
# Writes a C++ source whose function NAME returns the text of IN, so that Qt-free code carries it.
file(READ ${IN} content)
file(WRITE ${OUT} "// Generated from ${IN}; do not edit.\n#include <string>\n\n"
  "const std::string& ${NAME}() {\n    static const std::string text = R\"EL_EMBED(${content})EL_EMBED\";\n    return text;\n}\n")
