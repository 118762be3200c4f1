#include "assets/QorvAssetBundleUtility.h"
#include "fuzz/Reader.h"

// An update list, as the update scene downloads it.
void fuzz::Read(std::string_view bytes) {
    Tavrin::QorvAssetBundleUtility::ParseUpdateInfo(bytes);
}
