# lld links the test programs, each of which carries the whole program library with its
# debug information, several times faster than the default linker.
option(TAVRILO_LLD "Link with lld when the compiler can" ON)
if(TAVRILO_LLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld TAVRILO_HAS_LLD)
  if(TAVRILO_HAS_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()
