/*
 * Looks up the preferred language's text on waking and puts it on the label.
 */
#include "ui/framework/widgets/DeviceLanguageText.h"

#include "data/store/LocalizationInfo.h"
#include "engine/resources/Fields.h"
#include "kit/widgets/Label.h"

namespace Tavrin {

ENGINE_COMPONENT(DeviceLanguageText);

void DeviceLanguageText::Describe(engine::Fields& fields) {
    fields("texts", texts_);
}

void DeviceLanguageText::OnWake() {
    // The keys are the enum names of the languages; without a match the label keeps its text.
    const auto text = texts_.find(base::EnumName(LocalizationInfo::PreferredLanguage()));
    if (text != texts_.end()) GetComponent<kit::Label>()->SetText(text->second);
}

}  // namespace Tavrin
