# Writes the table of the forms' field lists the page frame binds by
# (cmake -DFORMS=install/forms -DOUT=FILE -P this script): for each template
# whose head lists its fields (";; fields:" lines, install/forms/README.md),
# an entry {"KEY", "list"} with the lines' texts joined by blanks. The lists
# are read, expanded and checked against the marks by
# report/form_field_list.h, in the form converter (which fails the build on a
# wrong list) and in the engine.
cmake_minimum_required(VERSION 3.20)

file(GLOB templates ${FORMS}/*/*.txt)
list(SORT templates)
set(text "// Generated from the form templates by install/form_field_table.cmake.\n")
foreach(template IN LISTS templates)
  get_filename_component(key ${template} NAME_WE)
  file(STRINGS ${template} lines REGEX "^;; fields:")
  if(lines)
    set(list "")
    foreach(line IN LISTS lines)
      string(SUBSTRING "${line}" 10 -1 rest)
      string(APPEND list " ${rest}")
    endforeach()
    string(APPEND text "{\"${key}\", \"${list}\"},\n")
  endif()
endforeach()
set(old "")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUT} "${text}")
endif()
