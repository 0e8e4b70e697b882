# The text of a C++ source as the compiler sees it once comments are gone: a block comment leaves one
# blank and a line comment the end of its line, as in the compiler's own reading; string and character
# literals are kept, or with BLANK_LITERALS emptied to "" and '', so that no brace, semicolon or keyword
# inside one counts as code.
#   cpp_source_text(<file> <out variable> [BLANK_LITERALS])
function(cpp_source_text file out)
  cmake_parse_arguments(arg "BLANK_LITERALS" "" "" ${ARGN})
  file(READ "${file}" text)
  # Escaped backslashes and quotes, and the end of each block comment, are held as control characters
  # meanwhile, so that every literal and comment is a plain run of characters to the regular expressions
  # (a repeated group would recurse once per character, and a long comment would overflow the stack).
  string(ASCII 1 backslashes)
  string(ASCII 2 quote)
  string(ASCII 3 apostrophe)
  string(ASCII 4 end)
  string(ASCII 5 mark)
  string(REPLACE "\\\\" "${backslashes}" text "${text}")
  string(REPLACE "\\\"" "${quote}" text "${text}")
  string(REPLACE "\\'" "${apostrophe}" text "${text}")
  string(REPLACE "*/" "${end}" text "${text}")
  # Each literal and comment, whichever starts first, is framed by marks; then each is dealt with by its
  # kind.
  string(REGEX REPLACE "(\"[^\"\n]*\"|'[^'\n]*'|//[^\n]*|/\\*[^${end}]*${end})" "${mark}\\1${mark}" text
         "${text}")
  string(REGEX REPLACE "${mark}//[^${mark}]*${mark}" "" text "${text}")
  string(REGEX REPLACE "${mark}/\\*[^${mark}]*${mark}" " " text "${text}")
  if(arg_BLANK_LITERALS)
    string(REGEX REPLACE "${mark}\"[^${mark}]*${mark}" "\"\"" text "${text}")
    string(REGEX REPLACE "${mark}'[^${mark}]*${mark}" "''" text "${text}")
  endif()
  string(REPLACE "${mark}" "" text "${text}")
  string(REPLACE "${end}" "*/" text "${text}")
  string(REPLACE "${apostrophe}" "\\'" text "${text}")
  string(REPLACE "${quote}" "\\\"" text "${text}")
  string(REPLACE "${backslashes}" "\\\\" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
