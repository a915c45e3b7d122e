# Empty custom commands generated dependencies file for web_preview.
# This may be replaced when dependencies are built.
