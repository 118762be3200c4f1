/*
 * Turns taps on widgets into calls of Command::exec. ButtonCommand passes the parameters set in
 * its template, while WidgetCommand reads them at the time of the tap from the record that its
 * list row handed over through setValue.
 */
#include "ui/framework/binding/ButtonCommand.h"

#include "base/Text.h"
#include "data/records/level/LevelInfo.h"
#include "data/store/LocalizationInfo.h"
#include "data/store/Record.h"
#include "engine/Log.h"
#include "engine/resources/Fields.h"
#include "ui/framework/ClientMessage.h"

namespace Tavrin {

namespace {

constexpr float kLockedToastSeconds = 1.5f;
constexpr int kLevelsPerDifficulty = 10000;

}  // namespace

ENGINE_COMPONENT(ButtonCommand);
ENGINE_COMPONENT(WidgetCommand);

void ButtonCommand::Describe(engine::Fields& fields) {
    fields("lockType", lockType);
    fields("lockLevel", lockLevel);
    fields("CommandType", CommandType);
    fields("CommandParams", CommandParams);
}

bool ButtonCommand::IsOpen() const {
    return base::IsBlank(lockType);
}

std::string ButtonCommand::GetLockString() const {
    // Splits the packed number: 20015 is level 15 on difficulty 2. The text names chapter 0 when
    // the table has no such level.
    const auto level = LevelInfo::datas()[lockLevel % kLevelsPerDifficulty];
    const auto lockMode = static_cast<LevelInfo::eDiff>(lockLevel / kLevelsPerDifficulty);
    return base::Format("通过第{0}章({1})后开启", level ? level->chapterId() : 0,
                        LocalizationInfo::getText("UI.diff." + base::EnumName(lockMode)));
}

void ButtonCommand::OnClick() {
    if (IsOpen()) {
        Command::exec(CommandType, CommandParams);
    } else {
        ClientMessage::show("该功能尚未开放，敬请期待！", kLockedToastSeconds, true);
    }
}

void WidgetCommand::Describe(engine::Fields& fields) {
    fields("CommandType", CommandType);
    fields("FieldsName", FieldsName);
}

void WidgetCommand::OnClick() {
    // Until setValue has supplied a record, a tap does nothing.
    if (!record_) return;
    std::vector<std::string> parameters;
    // The order of FieldsName is the order of the parameters, and exec refuses a number of them
    // that does not fit the command.
    for (const std::string& field : FieldsName) {
        engine::Log::Info(field);
        parameters.push_back(record_->getString(field));
    }
    Command::exec(CommandType, parameters);
}

}  // namespace Tavrin
