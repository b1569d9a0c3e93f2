# Sources are compiled in batches, a few files of one folder per compiler run, so the Qt and test
# headers are parsed once per batch rather than once per file: a clean build costs a fraction of
# the compiler time. -DSCHEDE_BATCHES=OFF compiles file by file.
#
# A batch is its files' text one after another, so the names a file keeps to itself (anonymous
# namespace, `static`) and its `using namespace` lines must not clash with those of the other
# files of its folder. A batch never mixes folders. When a new file clashes ("redefinition of ...",
# "... is ambiguous" in a unity_*.cxx), rename its helper; where the file may not be edited, keep it
# out of the batches in the CMakeLists.txt that lists it, before schede_batches() is called:
#   set_property(SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/folder/file.cpp PROPERTY SKIP_UNITY_BUILD_INCLUSION ON)
# -DSCHEDE_BATCH_SIZE=0 puts each whole folder in one batch, which shows every clash at once.
option(SCHEDE_BATCHES "Compile the sources in batches" ON)
set(SCHEDE_BATCH_SIZE 8 CACHE STRING "Files of one folder in one batch (0: the whole folder)")

function(schede_batches target)
  if(NOT SCHEDE_BATCHES)
    return()
  endif()
  # The files that may be batched, and their folder's name as a group name.
  get_target_property(sources ${target} SOURCES)
  set(batched "")
  set(folders "")
  foreach(source ${sources})
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_source_file_property(skip ${source} SKIP_UNITY_BUILD_INCLUSION)
    if(skip)
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} OUTPUT_VARIABLE path)
    cmake_path(GET path PARENT_PATH folder)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${folder})
    string(MAKE_C_IDENTIFIER "${folder}" folder)
    if(NOT folder IN_LIST folders)
      list(APPEND folders ${folder})
      set(count_${folder} 0)
      set(seen_${folder} 0)
    endif()
    math(EXPR count_${folder} "${count_${folder}} + 1")
    list(APPEND batched ${source})
    set(folder_of_${source} ${folder})
  endforeach()
  # A folder's files in batches of nearly equal size, none above SCHEDE_BATCH_SIZE.
  foreach(source ${batched})
    set(folder ${folder_of_${source}})
    set(batch 0)
    if(SCHEDE_BATCH_SIZE GREATER 0)
      math(EXPR batches "(${count_${folder}} + ${SCHEDE_BATCH_SIZE} - 1) / ${SCHEDE_BATCH_SIZE}")
      math(EXPR batch "${seen_${folder}} * ${batches} / ${count_${folder}}")
    endif()
    math(EXPR seen_${folder} "${seen_${folder}} + 1")
    set_property(SOURCE ${source} PROPERTY UNITY_GROUP ${folder}_${batch})
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # GCC warns of a type from an anonymous namespace used as a base in any file but the one compiled,
  # as it would be in a header; in a batch every file is such a file.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()
