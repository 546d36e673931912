# Standard material files: the ASME material set (index N_ASMEI, data
# N_ASMEP), built by tools/matfiles.cpp from install/materials/N_ASME.txt;
# in the same layout, the EN material set of the EN material library's
# stand-in (N_ENI, N_ENP) from install/materials/N_EN.txt, and the default
# materials of the AD 2000 family (N_QELI, N_QELP) and of the CODAP family
# (N_CODAPI, N_CODAPP), whose records copy grades of those two sets.
set(matfiles_source ${CMAKE_CURRENT_SOURCE_DIR}/materials/N_ASME.txt)
set(matfiles_outputs ${STAGED_INSTALL}/DAT/PDA/N_ASMEI.PDA ${STAGED_INSTALL}/DAT/PDA/N_ASMEP.PDA)
qel_install_table(matfiles ${matfiles_source} "${matfiles_outputs}" "Building the ASME standard material files")

# The sets below name N_ASME.txt (and N_EN.txt) as libraries of `copy`.
foreach(pair N_EN:N_ENI:N_ENP N_QEL:N_QELI:N_QELP N_CODAP:N_CODAPI:N_CODAPP)
  string(REPLACE ":" ";" parts ${pair})
  list(GET parts 0 set_name)
  list(GET parts 1 index_name)
  list(GET parts 2 data_name)
  set(set_source ${CMAKE_CURRENT_SOURCE_DIR}/materials/${set_name}.txt)
  set(set_outputs ${STAGED_INSTALL}/DAT/PDA/${index_name}.PDA ${STAGED_INSTALL}/DAT/PDA/${data_name}.PDA)
  add_custom_command(
    OUTPUT ${set_outputs}
    COMMAND matfiles ${set_source} ${set_outputs}
    DEPENDS matfiles ${set_source} ${CMAKE_CURRENT_SOURCE_DIR}/materials/N_ASME.txt
            ${CMAKE_CURRENT_SOURCE_DIR}/materials/N_EN.txt
    COMMENT "Building the material files ${index_name}, ${data_name}")
  set_property(GLOBAL APPEND PROPERTY QEL_INSTALL_OUTPUTS ${set_outputs})
endforeach()
