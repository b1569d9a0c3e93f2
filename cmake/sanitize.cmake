# -DSCHEDE_SANITIZE=ON builds everything, the Jet reader and the test programs too, with
# AddressSanitizer and UBSan, in a build folder of its own (README, Developers).
option(SCHEDE_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(SCHEDE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # ASan's shadow memory takes terabytes of address space: the Jet reader runs without its
  # address-space limit (platform/db/jet_database.cpp), under its time limits alone.
  add_compile_definitions(SCHEDE_SANITIZE)
endif()
