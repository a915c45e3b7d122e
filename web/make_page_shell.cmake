# Makes the page's shell (page.html with its words, its icon and its preview
# picture filled in) for em++'s --shell-file, at build time:
#   cmake -DPAGE=page.html -DICON=icon-32.png -DTITLE=... -DDESCRIPTION=...
#         -DPREVIEW=URL -DPREVIEW_ALT=... -DOUT=shell.html -P make_page_shell.cmake
# The icon goes into the page as a data: URL, so that the page stays one file and
# a browser asks no server for /favicon.ico.

set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
# Base64 takes three bytes (six hex digits) at a time and writes four letters of
# six bits each; a last group of one or two bytes is padded with "=".
set(group_digits 6)
set(letters_per_group 4)
set(bits_per_letter 6)
set(letter_mask 63)

file(READ "${ICON}" hex HEX)
string(LENGTH "${hex}" hex_length)
set(base64 "")
set(at 0)
while(at LESS hex_length)
  string(SUBSTRING "${hex}" ${at} ${group_digits} group)
  string(LENGTH "${group}" digits)
  math(EXPR bytes "${digits} / 2")
  while(digits LESS group_digits)
    string(APPEND group "0")
    math(EXPR digits "${digits} + 1")
  endwhile()
  math(EXPR value "0x${group}")
  # One letter for each byte and one more; padding for the rest.
  math(EXPR written "${bytes} + 1")
  foreach(letter RANGE 1 ${letters_per_group})
    if(letter GREATER written)
      string(APPEND base64 "=")
    else()
      math(EXPR shift "(${letters_per_group} - ${letter}) * ${bits_per_letter}")
      math(EXPR index "(${value} >> ${shift}) & ${letter_mask}")
      string(SUBSTRING "${alphabet}" ${index} 1 character)
      string(APPEND base64 "${character}")
    endif()
  endforeach()
  math(EXPR at "${at} + ${group_digits}")
endwhile()

set(PAGE_TITLE "${TITLE}")
set(PAGE_DESCRIPTION "${DESCRIPTION}")
set(PAGE_ICON "data:image/png;base64,${base64}")
set(PAGE_PREVIEW "${PREVIEW}")
set(PAGE_PREVIEW_ALT "${PREVIEW_ALT}")
configure_file("${PAGE}" "${OUT}" @ONLY)
