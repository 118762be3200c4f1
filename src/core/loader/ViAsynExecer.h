#pragma once

#include "core/Callback.h"
#include "core/util/ViRefList2.h"

namespace Tavrin {

// Base of work that takes several frames. While attached it is polled once a frame; when it is loaded and its
// delay has run out, it is detached and calls back.
class ViAsynExecer : public base::Tracked {
public:
    using Callback = Tavrin::Callback<ViAsynExecer&>;

    virtual ~ViAsynExecer() = default;

    // One attached during the poll waits for the next.
    static void UpdateAll(float deltaTime);
    static void ClearAll();

    void Attach(Callback completeCallback = {}, Callback exceptionCallback = {});
    virtual void Detach() { Clear(); }
    bool IsLoading() const { return callbackNode_.IsAttach(); }
    const Callback& CompleteCallback() const { return completeCallback_; }
    const Callback& ExceptionCallback() const { return exceptionCallback_; }

    virtual bool IsLoaded() const { return true; }
    virtual bool IsException() const { return exception_; }
    virtual float Progress() const { return 0; }

    // Seconds between being loaded and calling back.
    float DelayTime = 0;

protected:
    virtual void TryLoad() {}
    virtual void OnLoaded() {}
    virtual void OnException() {}

    bool exception_ = false;

private:
    void Clear();
    void Poll(float deltaTime);
    void Finish(Callback callback, void (ViAsynExecer::*hook)());

    Callback completeCallback_;
    Callback exceptionCallback_;
    ViRefNode2<ViAsynExecer*> callbackNode_{this};
};

}  // namespace Tavrin
