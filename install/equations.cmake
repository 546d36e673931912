# The RTF library's formula texts: install/forms/equations.txt (collected by
# install/forms/collect_equations.py) built by tools/equations.cpp into
# DAT/LAN/EQUATION.TAB, beside the RTF template files.
set(equation_table ${STAGED_INSTALL}/DAT/LAN/EQUATION.TAB)
add_custom_command(
  OUTPUT ${equation_table}
  COMMAND equations ${CMAKE_CURRENT_SOURCE_DIR}/forms/equations.txt ${equation_table}
  DEPENDS equations ${CMAKE_CURRENT_SOURCE_DIR}/forms/equations.txt
  COMMENT "Building the formula texts of the RTF report")
set_property(GLOBAL APPEND PROPERTY QEL_INSTALL_OUTPUTS ${equation_table})
