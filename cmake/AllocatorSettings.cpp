// Linked, with jemalloc, into the programs of a build without the sanitizers.

// Read by jemalloc as it starts. A crowded battle reads thousands of small objects a frame; on pages of 2 MB
// they take far fewer address translations than on pages of 4 KB.
extern "C" const char* malloc_conf = "thp:always,metadata_thp:always";
