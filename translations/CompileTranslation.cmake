# Compiles one translation of the window's texts, and fails when it is not
# whole: lupdate first brings the texts of the sources into a copy of the .ts
# (a text the file lacks comes in unfinished, a text the sources no longer
# have goes), then lrelease compiles the copy and reports how many messages
# are unfinished or have no translation, and the copy is searched for
# translations left empty. Any of them fails, naming the messages; the file
# in the repository is never written.
#
#   cmake -DLUPDATE=... -DLRELEASE=... -DTS=yuelin_en.ts -DQM=out/yuelin_en.qm
#         -DSOURCES="app|widgets|platform" -DWORK=out/check -P CompileTranslation.cmake
foreach(variable LUPDATE LRELEASE TS QM SOURCES WORK)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "CompileTranslation.cmake needs -D${variable}=...")
  endif()
endforeach()

get_filename_component(name "${TS}" NAME)
set(copy "${WORK}/${name}")
get_filename_component(qm_dir "${QM}" DIRECTORY)
file(MAKE_DIRECTORY "${WORK}" "${qm_dir}")
configure_file("${TS}" "${copy}" COPYONLY)

string(REPLACE "|" ";" sources "${SOURCES}")
execute_process(COMMAND "${LUPDATE}" -silent -no-obsolete -locations none ${sources} -ts "${copy}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed on ${name}:\n${out}")
endif()

execute_process(COMMAND "${LRELEASE}" "${copy}" -qm "${QM}"
  RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lrelease failed on ${name}:\n${report}")
endif()

set(unfinished 0)
set(untranslated 0)
if(report MATCHES "([0-9]+) unfinished")
  set(unfinished ${CMAKE_MATCH_1})
endif()
if(report MATCHES "Ignored ([0-9]+) untranslated")
  set(untranslated ${CMAKE_MATCH_1})
endif()
# lrelease counts a translation left empty but not marked unfinished as
# finished; the program would show the source text there.
file(READ "${copy}" ts)
set(message_pattern "<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>[^<]*)?(<extracomment>[^<]*</extracomment>[^<]*)?")
string(REGEX MATCHALL "${message_pattern}<translation[^>]*(/>|>[ \t\r\n]*</translation>)" empty "${ts}")
string(REGEX MATCHALL "${message_pattern}<translation type=\"unfinished\"" marked "${ts}")
list(LENGTH empty empty_count)
if(unfinished GREATER 0 OR untranslated GREATER 0 OR empty_count GREATER 0)
  # The source texts of the messages at fault, so the translator knows where to look.
  set(list "")
  foreach(fault IN LISTS marked empty)
    string(REGEX REPLACE "^<source>([^<]*)</source>.*" "\\1" text "${fault}")
    string(APPEND list "\n  ${text}")
  endforeach()
  file(REMOVE "${QM}")
  message(FATAL_ERROR "${TS}: ${unfinished} unfinished, ${untranslated} untranslated and ${empty_count} empty "
                      "messages (after lupdate of the sources):${list}\n${report}")
endif()
