# Copies SRC to DST only when DST does not exist, so a rebuild never resets what the program wrote.
if(NOT EXISTS "${DST}")
  configure_file("${SRC}" "${DST}" COPYONLY)
endif()
