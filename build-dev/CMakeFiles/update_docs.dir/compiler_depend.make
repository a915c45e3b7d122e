# Empty custom commands generated dependencies file for update_docs.
# This may be replaced when dependencies are built.
