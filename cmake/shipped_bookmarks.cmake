# The bookmarks of each template the program ships, read from data/perschedafine when CMake runs
# (again whenever a template changes) and compiled into the program: a school edits the templates in
# its own data folder, and the program still knows what the shipped one had a place for.
file(GLOB SCHEDE_SHIPPED_TEMPLATES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/data/perschedafine/*.doc ${PROJECT_SOURCE_DIR}/data/perschedafine/*.rtf)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${SCHEDE_SHIPPED_TEMPLATES})
set(entries "")
foreach(template ${SCHEDE_SHIPPED_TEMPLATES})
  file(READ ${template} text)
  string(REGEX MATCHALL "\\\\bkmkstart [^}]+" marks "${text}")
  list(TRANSFORM marks REPLACE "^\\\\bkmkstart +" "")
  list(TRANSFORM marks STRIP)
  list(REMOVE_DUPLICATES marks)
  list(JOIN marks "\", \"" names)
  cmake_path(GET template FILENAME name)
  if(names STREQUAL "")
    string(APPEND entries "    {\"${name}\", {}},\n")
  else()
    string(APPEND entries "    {\"${name}\", {\"${names}\"}},\n")
  endif()
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/generated/shipped_bookmarks.inc CONTENT "${entries}")
target_include_directories(schede_core PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
