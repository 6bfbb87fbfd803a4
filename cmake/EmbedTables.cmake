# A script that writes OUTPUT, a source file that holds the text of each file in TABLES under the file's name.

set(source "#include \"rules/tables/TableSources.h\"\n\n")
string(APPEND source "tolvane::TableSources tolvane::embeddedTableSources() {\n    return {\n")
foreach(table IN LISTS TABLES)
    cmake_path(GET table STEM name)
    file(READ ${table} text)
    string(APPEND source "        {\"${name}\", R\"json(${text})json\"},\n")
endforeach()
file(WRITE ${OUTPUT} "${source}    };\n}\n")
