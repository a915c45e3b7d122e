# Makes the page's shell (page.html with its words and its preview picture filled
# in) for make_page, at build time:
#   cmake -DPAGE=page.html -DTITLE=... -DDESCRIPTION=... -DPREVIEW=URL -DPREVIEW_ALT=...
#         -DOUT=shell.html -P make_page_shell.cmake
# The icon's place stays marked: make_page puts the icon in, as a data: URL.
set(PAGE_TITLE "${TITLE}")
set(PAGE_DESCRIPTION "${DESCRIPTION}")
set(PAGE_ICON "@PAGE_ICON@")
set(PAGE_PREVIEW "${PREVIEW}")
set(PAGE_PREVIEW_ALT "${PREVIEW_ALT}")
configure_file("${PAGE}" "${OUT}" @ONLY)
