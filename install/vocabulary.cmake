# Vocabularies: DAT/LAN/B_BVOC.ENG, B_BVOS.ENG and B_BVOD.ENG, built by
# tools/vocab.cpp from install/vocabulary/ (format in its README). The
# component names go into the name segments of B_BVOC and B_BVOS.
set(vocabulary_dir ${CMAKE_CURRENT_SOURCE_DIR}/vocabulary)
set(component_names ${vocabulary_dir}/components.ENG.txt)
foreach(entry "B_BVOC;186" "B_BVOS;426" "B_BVOD;0")
  list(GET entry 0 vocabulary)
  list(GET entry 1 first_name_record)
  file(GLOB vocabulary_sources CONFIGURE_DEPENDS ${vocabulary_dir}/${vocabulary}.ENG*.txt)
  set(vocabulary_output ${STAGED_INSTALL}/DAT/LAN/${vocabulary}.ENG)
  set(vocabulary_names "")
  set(vocabulary_inputs ${vocabulary_sources})
  if(first_name_record GREATER 0)
    set(vocabulary_names --names ${component_names} ${first_name_record})
    list(APPEND vocabulary_inputs ${component_names})
  endif()
  add_custom_command(
    OUTPUT ${vocabulary_output}
    COMMAND vocab ${vocabulary_output} ${vocabulary} ${vocabulary_sources} ${vocabulary_names}
    DEPENDS vocab ${vocabulary_inputs}
    COMMENT "Building the vocabulary ${vocabulary}")
  set_property(GLOBAL APPEND PROPERTY QEL_INSTALL_OUTPUTS ${vocabulary_output})
endforeach()
