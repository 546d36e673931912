# Form files: every folder install/forms/<family>/ holds the readable
# templates of one form family (one <KEY>.txt per form key; see
# install/forms/README.md). tools/formfiles.cpp builds them into the form
# file, its index and the RTF library's template file of the family, in
# English, in DAT/LAN/.
file(GLOB form_families LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/forms/*)
foreach(family_folder IN LISTS form_families)
  if(IS_DIRECTORY ${family_folder})
    get_filename_component(family ${family_folder} NAME)
    file(GLOB family_templates CONFIGURE_DEPENDS ${family_folder}/*.txt)
    set(family_outputs
        ${STAGED_INSTALL}/DAT/LAN/${family}.ENG
        ${STAGED_INSTALL}/DAT/LAN/${family}INDX.ENG
        ${STAGED_INSTALL}/DAT/LAN/${family}.RENG)
    add_custom_command(
      OUTPUT ${family_outputs}
      COMMAND formfiles ${family} ENG ${family_folder} ${STAGED_INSTALL}/DAT/LAN
      DEPENDS formfiles ${family_templates}
      COMMENT "Building the form files of family ${family}")
    set_property(GLOBAL APPEND PROPERTY QEL_INSTALL_OUTPUTS ${family_outputs})
  endif()
endforeach()
