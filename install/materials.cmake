# Standard material files: the ASME material set (index N_ASMEI, data
# N_ASMEP), built by tools/matfiles.cpp from install/materials/N_ASME.txt;
# and, in the same layout, the EN material set of the EN material library's
# stand-in (N_ENI, N_ENP) from install/materials/N_EN.txt.
set(matfiles_source ${CMAKE_CURRENT_SOURCE_DIR}/materials/N_ASME.txt)
set(matfiles_outputs ${STAGED_INSTALL}/DAT/PDA/N_ASMEI.PDA ${STAGED_INSTALL}/DAT/PDA/N_ASMEP.PDA)
qel_install_table(matfiles ${matfiles_source} "${matfiles_outputs}" "Building the ASME standard material files")

set(en_materials_source ${CMAKE_CURRENT_SOURCE_DIR}/materials/N_EN.txt)
set(en_materials_outputs ${STAGED_INSTALL}/DAT/PDA/N_ENI.PDA ${STAGED_INSTALL}/DAT/PDA/N_ENP.PDA)
qel_install_table(matfiles ${en_materials_source} "${en_materials_outputs}" "Building the EN material files of the EN material library")
