// Linked, with jemalloc, into the programs of a build without the sanitizers.

// Read by jemalloc as it starts. Its own records sit on pages of 2 MB, which a crowded battle, allocating
// thousands of small objects a frame, looks up with far fewer address translations. The objects themselves stay
// on pages of 4 KB: on large pages the kernel fills in again the holes that freed objects leave, and a long
// session grows with every hour of play and never gives the memory back.
extern "C" const char* malloc_conf = "metadata_thp:always";
