# The templates the program ships, compiled into it as they are in data/perschedafine: a school edits
# the templates in its own data folder, and the program still knows what the shipped one had a place
# for, and what the page showed around it.
file(GLOB SCHEDE_SHIPPED_TEMPLATES CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/data/perschedafine
  ${PROJECT_SOURCE_DIR}/data/perschedafine/*.doc ${PROJECT_SOURCE_DIR}/data/perschedafine/*.rtf)
list(TRANSFORM SCHEDE_SHIPPED_TEMPLATES PREPEND ${PROJECT_SOURCE_DIR}/data/perschedafine/)
qt_add_resources(schede_core modelli_spediti PREFIX /modelli_spediti BASE ${PROJECT_SOURCE_DIR}/data/perschedafine
  FILES ${SCHEDE_SHIPPED_TEMPLATES})
