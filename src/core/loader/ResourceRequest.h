#pragma once

#include "core/loader/ResourceInterface.h"
#include "core/loader/ResourceManager.h"
#include "core/loader/ViAsynExecer.h"
#include "engine/Log.h"

namespace Tavrin {

// A request for one asset (a section) of a bundle file; T is a kind that engine::AssetBundle holds. When the
// bundle cannot be fetched the request ends without calling back.
template <class T>
class ResourceRequest : public ViAsynExecer {
public:
    ~ResourceRequest() override { Unload(); }

    // Does nothing without a file and a section.
    void Load(const std::string& file, const std::string& section, const std::string& append, int version,
              bool necessary, Callback callback) {
        if (file.empty() || section.empty()) return;
        Load(file, section, append, version, necessary);
        if (callback) Attach(std::move(callback));
    }

    // A request that no loading screen waits for.
    void Load(const std::string& file, const std::string& section, const std::string& append, int version,
              Callback callback) {
        Load(file, section, append, version, false, std::move(callback));
    }

    void Load(std::string file, std::string section, const std::string& append, int version,
              bool necessary = false) {
        Unload();
        fileName_ = std::move(file);
        sectionName_ = std::move(section);
        resource_ = ResourceManager::ReqResource(fileName_, append, version, progressNode_, necessary);
        Attach();
    }

    // Forgets the asset and releases the bundle.
    void Unload() {
        content_.reset();
        progressNode_.Detach();
        if (!fileName_.empty()) ResourceManager::Unload(std::exchange(fileName_, {}));
    }

    void End() {
        Detach();
        Unload();
        resource_.reset();
    }

    bool IsLoaded() const override { return content_.has_value(); }
    float Progress() const override { return IsLoaded() ? 1 : 0; }
    const std::string& Name() const { return fileName_; }
    const std::optional<T>& Content() const { return content_; }

protected:
    void TryLoad() override {
        if (!resource_) return;
        content_ = resource_->TryLoadSection<T>(sectionName_);
        if (!resource_->Error()) return;
        engine::Log::Info("RES[" + fileName_ + "] is " + resource_->ErrorDesc());
        Detach();
    }

private:
    std::string fileName_;
    std::string sectionName_;
    std::optional<T> content_;
    std::shared_ptr<ResourceInterface> resource_;
    ViRefNode2<ViAsynExecer*> progressNode_{this};
};

}  // namespace Tavrin
