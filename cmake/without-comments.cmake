# Writes a copy of a text resource as the program carries it: without its
# comments and indentation, which serve whoever reads the source and would
# only take room in the program.
#   cmake -DSOURCE=<file> -DDESTINATION=<file> -DCOMMENTS=xml|slashes -P without-comments.cmake
# xml: <!-- ... --> anywhere; slashes: whole lines that begin with //.
file(READ "${SOURCE}" text)
if(COMMENTS STREQUAL "xml")
  string(REGEX REPLACE "<!--([^-]|-[^-])*-->" "" text "${text}")
elseif(COMMENTS STREQUAL "slashes")
  string(REGEX REPLACE "(^|\n)[ \t]*//[^\n]*" "" text "${text}")
else()
  message(FATAL_ERROR "COMMENTS must be xml or slashes, not '${COMMENTS}'")
endif()
string(REGEX REPLACE "\n[ \t]+" "\n" text "${text}")
if(COMMENTS STREQUAL "slashes")
  # "Name = value" lines read the same as "Name=value".
  string(REGEX REPLACE "\n([A-Za-z.]+) = " "\n\\1=" text "${text}")
endif()
string(REGEX REPLACE "\n\n+" "\n" text "${text}")
string(REGEX REPLACE "^\n" "" text "${text}")
file(WRITE "${DESTINATION}" "${text}")
