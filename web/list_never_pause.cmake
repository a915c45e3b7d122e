# Writes the list of the functions that never pause, for ASYNCIFY_REMOVE (a name
# a line, * matching anything): the library's, as never_pause.txt names them
# (those that call no code of ours: the start of a name matches, so that none of
# ours with a string among its arguments is taken for one), and every function
# the maker's objects define (the maker runs only when the page script asks, and
# never waits for the browser):
#   cmake -DNM=emnm -DLIBRARY=never_pause.txt -DOBJECTS="a.o;b.o" -DOUT=list.txt -P list_never_pause.cmake
# Only the objects' own functions (nm's T and t) are taken: an inline function
# or a template they share with the player (W) may be one that pauses. Each is
# named up to its arguments, and * (the list must fit on wasm-opt's command
# line), which takes in its lambdas; by its whole name, one of an anonymous
# namespace (which another file's may share up to its arguments) and
# std::function's wrapper of one of the maker's lambdas. Other templates made for
# the maker's own types are small, and stay as they are.
cmake_minimum_required(VERSION 3.20)
set(anonymous "(anonymous namespace)")
set(stand_in "%anonymous%")
file(READ "${LIBRARY}" names)
foreach(object ${OBJECTS})
  execute_process(COMMAND ${NM} --defined-only --demangle ${object} OUTPUT_VARIABLE symbols
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${NM} cannot read ${object}")
  endif()
  string(REPLACE ";" "\\;" symbols "${symbols}")
  string(REPLACE "\n" ";" symbols "${symbols}")
  foreach(line ${symbols})
    if(NOT line MATCHES "^[-0-9a-f]+ [Tt] (.+)$")
      continue()
    endif()
    set(name "${CMAKE_MATCH_1}")
    string(FIND "${name}" "${anonymous}::" anonymous_at)
    string(FIND "${name}" "std::__2::__function::__func<" wrapper_at)
    if(NOT (anonymous_at EQUAL 0 OR wrapper_at EQUAL 0))
      string(REPLACE "${anonymous}" "${stand_in}" cut "${name}")
      string(FIND "${cut}" "(" arguments)
      if(NOT arguments EQUAL -1)
        string(SUBSTRING "${cut}" 0 ${arguments} cut)
      endif()
      string(REPLACE "${stand_in}" "${anonymous}" name "${cut}*")
      if(name MATCHES "<" OR name MATCHES "^(__cxx_global|_GLOBAL__)")
        continue()
      endif()
    endif()
    list(APPEND listed "${name}")
  endforeach()
endforeach()
list(REMOVE_DUPLICATES listed)
list(JOIN listed "\n" listed)
file(WRITE "${OUT}" "${names}${listed}\n")
