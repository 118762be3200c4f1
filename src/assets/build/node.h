#pragma once

#include <string>
#include <vector>

namespace Tavrin {

class QorvDependencesManager;

// One asset of a dependency tree, which owns it.
class node {
public:
    using Paths = std::vector<std::string>;

    node(QorvDependencesManager& tree, std::string assetPath)
        : tree_(tree), assetPath_(std::move(assetPath)) {}
    virtual ~node() = default;

    // Once: writes the manifest and works out the children, depth first.
    void CheckChilds();
    // Builds it if all its children are built, and then tries its parents.
    void PushAndBuildNode();

protected:
    // Writes the manifest, and gives the children.
    virtual Paths WriteManifest();
    virtual void RealPushBuild();
    virtual bool IsThePkgNodeExistInParents(const std::string& pkgPath) const;
    // Without what lies in a package that is this node or above it.
    Paths DependenciesOf(const std::string& assetPath) const;

    QorvDependencesManager& tree_;
    std::string assetPath_;

private:
    void AddChilds(node& child);

    std::vector<node*> parentsNode_;
    std::vector<node*> childsNode_;
    bool checkedChilds_ = false;
    bool checking_ = false;
    bool builded_ = false;
};

// A package folder, which makes one bundle of all its files. It stands for whichever of them was met first.
class nodePkg : public node {
public:
    nodePkg(QorvDependencesManager& tree, std::string assetPath, std::string pkgAssetPath)
        : node(tree, std::move(assetPath)), pkgAssetPath_(std::move(pkgAssetPath)) {}

protected:
    Paths WriteManifest() override;
    void RealPushBuild() override;
    bool IsThePkgNodeExistInParents(const std::string& pkgPath) const override;

private:
    std::string pkgAssetPath_;
};

}  // namespace Tavrin
