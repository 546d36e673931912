# Language check files: DAT/PDA/G_<language>.PDA marks a report language as
# installed. Only English is shipped.
set(language_check ${STAGED_INSTALL}/DAT/PDA/G_ENGLIS.PDA)
add_custom_command(OUTPUT ${language_check}
                   COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/languages/G_ENGLIS.txt ${language_check}
                   DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/languages/G_ENGLIS.txt)
set_property(GLOBAL APPEND PROPERTY QEL_INSTALL_OUTPUTS ${language_check})
