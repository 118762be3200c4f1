#pragma once

#include <string>
#include <string_view>

namespace Tavrin {

// Writes the table of particle and sound folders that QorvAssetLoadManager reads. It is a line for each of
// the two roots: "folder:template template|folder:template".
class MerrowBuilder {
public:
    static constexpr char res_particlePath[] = "Prefab/Particle";
    static constexpr char res_soundPath[] = "Prefab/Sound";

    // From the templates below QorvPathManager::dataPath. With none, nothing is written.
    static void CreateParticleFilesTable();
    // Stores a text that then loads as "ConfigFiles/" + fName.
    static void WriteDataAsset(const std::string& fName, std::string_view data);
};

}  // namespace Tavrin
