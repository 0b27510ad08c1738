# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the text file INPUT to OUTPUT as Windows' Notepad reads it everywhere: CRLF line ends
# and UTF-8 with its byte order mark (configure_file gives CRLF but no mark, and substitutes).
#   cmake -DINPUT=FILE -DOUTPUT=FILE -P windows-text.cmake
file(READ "${INPUT}" text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
string(ASCII 239 187 191 mark)
file(WRITE "${OUTPUT}" "${mark}${text}")
