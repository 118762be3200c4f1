"""Skill, SkillEffect and SummonObject: each skill of skills.toml becomes one skill, its effects and its missile."""

from tables import Text, cell_text

ACTIVE, TRIGGERED = 1, 2
TRIGGERS = {
    "attacks": "useSkillCount",
    "seconds": "timer",
    "health": "hpleftPercentLessThen",
    "arrival": "enterLevel",
    "death": "selfDead",
}
SIDES = {"enemies": "enemy", "allies": "self#friend", "self": "self"}
# A corpse lies in its lane for a second, and would take the blows meant for the living.
LIVING = "more|0.0001"
MELEE_REACH = 300
WHOLE_LANE = 12000
CROWD = 12
# Every attack and skill clip strikes after this long, and lasts as long again.
WIND_UP = 0.4
FLASH_SECONDS = 0.6
KNOCK_SECONDS = 0.3
SHOT_GAP = 0.15
PULSE_GAP = 0.5
# What each level after the first adds, as a share of the first. A tactic has only its stars to grow by.
SKILL_GROWTH = 0.1
TACTIC_GROWTH = 0.7
AMOUNTS = ("damage", "burn", "heal")
SHARE_BUFFS = ("atk", "speed", "atkSpeed")
POINT_BUFFS = ("def", "cri")
EFFECT_KEYS = {*AMOUNTS, *SHARE_BUFFS, *POINT_BUFFS, "type", "state", "knock", "summon", "seconds", "show"}

FLYING = {"socketName": "fireSlot", "speed": 7000}
DRIFTING = {"socketName": "fireSlot", "speed": 4000}
LOBBED = {"socketName": "fireSlot", "liveTime": 0.9}
SWEEPS = {"wave": {"speed": 5000, "liveTime": 0.8}, "boulder": {"speed": 5000, "liveTime": 3}}
MISSILES = {
    **dict.fromkeys(("arrow", "fire_arrow", "poison_arrow", "bolt"), FLYING),
    **{f"orb_{kind}": DRIFTING for kind in ("fire", "frost", "thunder", "dark", "petal", "jade")},
    **dict.fromkeys(("stone", "firepot"), LOBBED),
    **{f"area_{kind}": {} for kind in ("arrows", "fire", "thunder", "frost", "heal")},
    **SWEEPS,
}


def derive(campaign):
    for clip in ("attack", "skill"):
        campaign.add("SkillEffect", campaign["skills"][0], name=f"play_{clip}", factionAssist="self", animation=clip)
    for skill in campaign["skills"]:
        add_skill(campaign, skill)
    for spoil in campaign["spoils"]:
        add_spoil(campaign, spoil)


def is_tactic(skill):
    return skill.when == "played"


def effects_of(skill):
    return [*skill.target, *skill.caster]


def growth(skill):
    """A normal attack grows with its owner's attack alone."""
    return TACTIC_GROWTH if is_tactic(skill) else SKILL_GROWTH if skill.when else 0


def grown(skill, amount, level):
    """The expression for `amount` at the skill level that the expression `level` gives."""
    step = amount * growth(skill)
    return f"({cell_text(float(amount - step))}+{cell_text(float(step))}*{level})" if step else cell_text(amount)


def describe(skill, level="lv"):
    """The skill's text, with the figures that depend on its level left for the game to work out."""
    figures = {"count": skill.count, "shots": skill.shots, "pulses": skill.pulses}
    figures["when"] = skill.when.partition(" ")[2]
    for effect in effects_of(skill):
        for key, value in effect.items():
            if key in AMOUNTS:
                shown = value if is_tactic(skill) else round(value * 100)
                figures[key] = "{" + grown(skill, shown, level) + "}" if growth(skill) else shown
            elif key in (*SHARE_BUFFS, "cri"):
                figures[key] = round(abs(value) * 100)
            else:
                figures[key] = value
    try:
        return Text(*skill.cells["text"]).format(**figures)
    except KeyError as missing:
        raise skill.error(f"the text quotes {missing}, which the skill does not have") from None


def damage_type(skill):
    return skill.target[0].get("type", "normal") if skill.target else "normal"


def spared_classes(skill):
    """Buildings cannot be moved, stunned, cheered or healed, and bosses never change sides."""
    states = {effect["state"] for effect in skill.target if "state" in effect}
    if states & {"rebel", "crazy"}:
        return ["building", "boss"]
    moves = any("knock" in effect for effect in skill.target)
    return ["building"] if states or moves or skill.aim == "allies" else []


def buff_lines(effect):
    return "\n".join(
        f"{key}|{'p' if key in SHARE_BUFFS else 'a'}_{value}"
        for key, value in effect.items()
        if key in SHARE_BUFFS + POINT_BUFFS
    )


def effect_cells(skill, effect):
    def amount(key):
        points = grown(skill, effect[key], "skill_lv")
        return points if is_tactic(skill) else f"caster_atk*{points}"

    seconds = effect.get("seconds", FLASH_SECONDS)
    cells = {"durTime": seconds}
    if "damage" in effect:
        cells |= {"damage": amount("damage"), "damageType": effect.get("type")}
    if "burn" in effect:
        cells |= {"damage": amount("burn"), "damageType": "magic", "damageSource": "dot", "intervalTime": 1}
        cells |= {"mutex": "override", "deadEnd": True}
    if "heal" in effect:
        cells["heal"] = amount("heal")
    if "state" in effect:
        cells |= {"skillState": effect["state"], "mutex": "abandon", "deadEnd": True}
    if "knock" in effect:
        cells |= {"hitBack": effect["knock"], "durTime": KNOCK_SECONDS, "mutex": "abandon"}
    if "summon" in effect:
        cells |= {"summon": f"{effect['summon']}|caster_level|caster_star|{seconds}|fx|500", "durTime": FLASH_SECONDS}
    if buff_lines(effect):
        cells |= {"buffAttr": buff_lines(effect), "mutex": "override", "deadEnd": True}
    if "show" in effect:
        cells["particle"] = particle(effect["show"])
    return cells


def particle(name):
    """Hits show on the chest, and everything else at the feet."""
    return f"name|{name}#object|targetSlot" if name.startswith("hit_") else f"name|{name}#bone|root"


def add_effects(campaign, skill, role, side):
    names = []
    for number, effect in enumerate(skill.cells.get(role, []), 1):
        if unknown := effect.keys() - EFFECT_KEYS:
            raise skill.error(f"an effect has no key {', '.join(sorted(unknown))}")
        names.append(f"{skill.key}_{role}{number}")
        campaign.add("SkillEffect", skill, name=names[-1], factionAssist=side, **effect_cells(skill, effect))
    return names


def add_missile(campaign, skill, payload, from_caster):
    """Adds the missile that carries the effects `payload`, and gives the effect that launches it."""
    shots = skill.shots or 1
    cells = dict(skill.choose(MISSILES, skill.missile))
    if skill.splash:
        # A splash judges sides from the unit that it was aimed at, and an enemy's friends are the enemy.
        hurts_others = from_caster and skill.aim != "allies"
        cells |= {"tickRange": skill.splash, "maxCount": CROWD, "factionAssist": "enemy" if hurts_others else "friend"}
    if skill.pulses:
        cells |= {"interval": PULSE_GAP, "duration": (skill.pulses + 0.5) * PULSE_GAP}
    elif skill.missile.startswith("area_"):
        # The object itself is gone as soon as it has struck.
        cells["exploreEffectName"] = skill.missile
    campaign.add(
        "SummonObject", skill, name=skill.key, prefab=skill.missile, skillEffectTarget=payload,
        parameter=f"{shots}|0|{SHOT_GAP if shots > 1 else 0}|0",
        excludeClass=spared_classes(skill), lifeState=LIVING, hitAir=True, **cells,
    )
    launch = f"{skill.key}_launch"
    campaign.add(
        "SkillEffect", skill, name=launch, summonObject=skill.key, durTime=2 * shots * SHOT_GAP,
        factionAssist="self" if from_caster else "enemy",
    )
    return launch


def effect_columns(campaign, skill):
    """Adds the skill's effects, and says which start as the cast begins (fire) and which as it strikes (hit)."""
    on_target = add_effects(campaign, skill, "target", skill.choose(SIDES, skill.aim or "enemies"))
    on_caster = add_effects(campaign, skill, "caster", "self")
    if skill.missile:
        from_caster = is_tactic(skill) or skill.missile in SWEEPS
        launch = [add_missile(campaign, skill, on_target, from_caster)]
        on_caster, on_target = (on_caster + launch, []) if from_caster else (on_caster, launch)
    if skill.when == "death" or is_tactic(skill):
        # Neither caster is there to be seen winding up.
        return {"fireEffectNamesCaster": on_caster, "fireEffectNamesTarget": on_target}
    clip = ["play_skill" if skill.when else "play_attack"]
    # A hit effect on the caster starts once for each target.
    if skill.count:
        return {"fireEffectNamesCaster": clip + on_caster, "hitEffectNamesTarget": on_target}
    return {"fireEffectNamesCaster": clip, "hitEffectNamesCaster": on_caster, "hitEffectNamesTarget": on_target}


def timing_columns(skill):
    if not skill.when:
        return {"type": ACTIVE, "flag": 0, "beforeTime": WIND_UP, "afterTime": 0.1}
    if is_tactic(skill):
        return {"type": ACTIVE, "flag": 1, "beforeTime": 0, "afterTime": 0}
    event, _, value = skill.when.partition(" ")
    cooldown = skill.cooldown or (float(value) - 1 if event == "seconds" else 1)
    return {
        "type": TRIGGERED, "flag": 1, "triggerType": skill.choose(TRIGGERS, event), "triggerValue": value,
        "cooldown": cooldown, "beforeTime": WIND_UP, "afterTime": WIND_UP,
    }


def add_skill(campaign, skill):
    text = campaign.say(f"Skill.{skill.key}.about", describe(skill), skill)
    campaign.add(
        "Skill", skill, name=skill.key, id=len(campaign.tables["Skill"]) + 1, level=1, showUI=True,
        locName=campaign.say(f"Skill.{skill.key}", Text(*skill.name), skill), locDesc=text, describe=text,
        icon=f"skill_{skill.icon}", factionAssist=skill.choose(SIDES, skill.aim or "enemies"), targetDist="x",
        useRange=WHOLE_LANE if skill.cells.get("place") else skill.reach or MELEE_REACH,
        maxTargets=3 * CROWD if skill.cells.get("place") else skill.count or 1,
        ignoreWay=skill.cells.get("place") == "way3", selectTarget=skill.pick or "dist|near",
        excludeClass=spared_classes(skill), lifeState=LIVING, hitAir=True, absolutelyHit=True,
        **timing_columns(skill), **effect_columns(campaign, skill),
    )


def add_spoil(campaign, spoil):
    campaign.add(
        "SkillEffect", spoil, name=spoil.name, locDesc=campaign.say(f"Spoil.{spoil.name}", spoil.text(), spoil),
        factionAssist="self", durTime=spoil.seconds, feiRecover=spoil.energy, mutex="override",
        buffAttr=spoil.attribute and f"{spoil.attribute}|{spoil.change}",
        particle=spoil.show and particle(spoil.show),
    )


def add_treasure_skill(campaign, treasure, name_key, text_key):
    """Adds the skill that a treasure's bearer casts on arriving, whose effect lasts for life, and gives its name."""
    words = treasure.gains.split()
    gains = {key: float(value) for key, value in zip(words[::2], words[1::2])}
    name = f"treasure_{treasure.name}"
    regain = gains.get("hpRegen")
    campaign.add(
        "SkillEffect", treasure, name=name, factionAssist="self", durTime=-1, mutex="abandon",
        buffAttr=buff_lines(gains), heal=regain and f"caster_hpMax*{2 * regain}", intervalTime=regain and 2,
    )
    campaign.add(
        "Skill", treasure, name=name, id=len(campaign.tables["Skill"]) + 1, level=1, type=ACTIVE, flag=1,
        locName=name_key, describe=text_key, icon=treasure.name, factionAssist="self", targetDist="x",
        useRange=MELEE_REACH, maxTargets=1, hitAir=True, absolutelyHit=True, beforeTime=0, afterTime=0,
        fireEffectNamesCaster=name,
    )
    return name
