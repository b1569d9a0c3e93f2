# The warm office converter drives LibreOffice through its component interface (UNO). Only its one
# source file sees UNO: the office API headers are generated here from the office's own type
# libraries, and the file is built apart with the SDK's settings.
set(LIBREOFFICE_HOME /usr/lib/libreoffice CACHE PATH "LibreOffice installation holding program/ and sdk/")
set(LIBREOFFICE_PROGRAM ${LIBREOFFICE_HOME}/program)
set(LIBREOFFICE_SDK ${LIBREOFFICE_HOME}/sdk)
set(SCHEDE_UNO_HEADERS ${CMAKE_CURRENT_BINARY_DIR}/uno)
set(SCHEDE_UNO_RDB ${LIBREOFFICE_PROGRAM}/types.rdb ${LIBREOFFICE_PROGRAM}/types/offapi.rdb)
foreach(f ${SCHEDE_UNO_RDB} ${LIBREOFFICE_SDK}/bin/cppumaker)
  if(NOT EXISTS ${f})
    message(FATAL_ERROR "${f} is missing: install libreoffice-dev (scripts/setup)")
  endif()
endforeach()

# The types the converter names; cppumaker adds what they depend on.
set(SCHEDE_UNO_TYPES
  com.sun.star.beans.NamedValue
  com.sun.star.beans.PropertyValue
  com.sun.star.bridge.UnoUrlResolver
  com.sun.star.configuration.theDefaultProvider
  com.sun.star.connection.NoConnectException
  com.sun.star.container.XNameReplace
  com.sun.star.frame.Desktop
  com.sun.star.frame.XStorable
  com.sun.star.lang.DisposedException
  com.sun.star.lang.XMultiServiceFactory
  com.sun.star.uno.DeploymentException
  com.sun.star.uno.XComponentContext
  com.sun.star.util.CloseVetoException
  com.sun.star.util.XChangesBatch
  com.sun.star.util.XCloseable
  com.sun.star.util.XFlushable)
set(SCHEDE_UNO_TYPE_ARGS "")
foreach(t ${SCHEDE_UNO_TYPES})
  list(APPEND SCHEDE_UNO_TYPE_ARGS -T${t})
endforeach()
add_custom_command(
  OUTPUT ${SCHEDE_UNO_HEADERS}/generated
  COMMAND ${CMAKE_COMMAND} -E remove_directory ${SCHEDE_UNO_HEADERS}
  COMMAND ${LIBREOFFICE_SDK}/bin/cppumaker -O${SCHEDE_UNO_HEADERS} ${SCHEDE_UNO_TYPE_ARGS} ${SCHEDE_UNO_RDB}
  COMMAND ${CMAKE_COMMAND} -E touch ${SCHEDE_UNO_HEADERS}/generated
  DEPENDS ${SCHEDE_UNO_RDB} ${PROJECT_SOURCE_DIR}/cmake/uno.cmake
  COMMENT "Generating the office API headers"
  VERBATIM)
add_custom_target(schede_uno_headers DEPENDS ${SCHEDE_UNO_HEADERS}/generated)

add_library(schede_uno OBJECT ${CMAKE_CURRENT_SOURCE_DIR}/print/spool/office_session.cpp)
add_dependencies(schede_uno schede_uno_headers)
target_include_directories(schede_uno PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_include_directories(schede_uno SYSTEM PRIVATE ${LIBREOFFICE_SDK}/include ${SCHEDE_UNO_HEADERS})
target_compile_definitions(schede_uno PRIVATE UNX GCC LINUX CPPU_ENV=gcc3
  SCHEDE_OFFICE_PROGRAM_DIR="${LIBREOFFICE_PROGRAM}")
target_link_libraries(schede_uno PRIVATE Qt6::Core)
# The UNO bridge's proxies carry no C++ type information, which UBSan's vptr check takes for a call
# on an object of another type.
if(SCHEDE_SANITIZE)
  target_compile_options(schede_uno PRIVATE -fno-sanitize=vptr)
endif()

target_sources(schede_core PRIVATE $<TARGET_OBJECTS:schede_uno>)
target_compile_definitions(schede_core PRIVATE SCHEDE_OFFICE_PROGRAM_DIR="${LIBREOFFICE_PROGRAM}")
target_link_libraries(schede_core PUBLIC
  ${LIBREOFFICE_SDK}/lib/libuno_cppu.so
  ${LIBREOFFICE_SDK}/lib/libuno_cppuhelpergcc3.so
  ${LIBREOFFICE_SDK}/lib/libuno_sal.so)
# The UNO runtime is the office's own, found in its program folder.
target_link_options(schede_core INTERFACE "LINKER:-rpath,${LIBREOFFICE_PROGRAM}")
