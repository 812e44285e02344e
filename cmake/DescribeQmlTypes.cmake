# Writes a QML module's type description once more, for qmllint. Qt 6.4 finds a base class or a property's type only
# by the name that the header spells, and so loses every one that lies in a namespace. This qualifies the names first.
#
# Takes REGISTRAR, URI, METATYPES (the module's own), FOREIGN_LIST (the registrar's option file) and OUTPUT.

file(READ ${FOREIGN_LIST} foreign)
string(STRIP "${foreign}" foreign)
string(REGEX REPLACE "^--foreign-types=" "" foreign "${foreign}")
string(REPLACE "," ";" foreign "${foreign}")
set(ours ${foreign})
list(FILTER ours INCLUDE REGEX "qt6veltaro_")
list(REMOVE_ITEM foreign ${ours})
list(REMOVE_ITEM ours ${METATYPES})
list(APPEND ours ${METATYPES})

foreach(file IN LISTS ours)
    file(READ ${file} json)
    string(REGEX MATCHALL "\"qualifiedClassName\": \"Quorvane::[^\"]+" found "${json}")
    list(TRANSFORM found REPLACE ".*\"" "")
    list(APPEND classes ${found})
endforeach()

foreach(file IN LISTS ours)
    file(READ ${file} json)
    foreach(class IN LISTS classes)
        string(REGEX REPLACE ".*::" "" name ${class})
        string(REGEX REPLACE "(\"public\",[ \n]+\"name\": \")${name}(\"[ \n]+})" "\\1${class}\\2" json "${json}")
        string(REPLACE "\"type\": \"${name}*\"" "\"type\": \"${class}*\"" json "${json}")
    endforeach()
    cmake_path(GET file FILENAME qualified)
    set(qualified qmltypes/qualified_${qualified})
    file(WRITE ${qualified} "${json}")
    list(APPEND foreign ${qualified})
endforeach()

list(POP_BACK foreign own)
list(JOIN foreign "," foreign)
execute_process(COMMAND ${REGISTRAR} --generate-qmltypes=${OUTPUT} --import-name=${URI} --major-version=1
    --minor-version=0 --foreign-types=${foreign} ${own} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
