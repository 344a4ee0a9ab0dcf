# Copies a document into the run directory so that a line never breaks inside a
# signal name or a unit: a word joiner (U+2060, which shows nothing) follows the
# hyphen of every name such as MS-AIS, HP-RDI or STM-1 and the slash of kbit/s
# and Mbit/s. The sources keep the plain names.
#   cmake -DIN=page.html -DOUT=run/page.html -P KeepNamesWhole.cmake   (HTML or RTF)

file(READ "${IN}" text)
if(IN MATCHES "\\.rtf$")
    # Doubled: a backslash in a replace expression is itself an escape.
    set(joiner "\\\\u8288?")
    # Мбит/с and кбит/с as 8.rtf writes them in Windows-1251: \'e1\'e8\'f2 is "бит".
    set(unit "\\\\'e1\\\\'e8\\\\'f2/")
else()
    set(joiner "&#8288;")
    set(unit "бит/")
endif()
# Twice, for names with two hyphens: the first pass takes "A-B" of "A-B-C".
foreach(pass 1 2)
    string(REGEX REPLACE "([A-Z0-9])-([A-Z0-9])" "\\1-${joiner}\\2" text "${text}")
endforeach()
string(REGEX REPLACE "(${unit})" "\\1${joiner}" text "${text}")
file(WRITE "${OUT}" "${text}")
