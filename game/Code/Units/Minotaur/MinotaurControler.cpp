#include "Code/Units/Minotaur/MinotaurControler.h"

#include "Code/Abstractions/HurtTint.h"
#include "Code/Abstractions/Strike.h"
#include "Code/Sound/NPC_minotaur.h"
#include "Code/Units/Minotaur/Behaviour/MinotaurStateAttack.h"
#include "Code/Units/Minotaur/Behaviour/MinotaurStateDeath.h"
#include "Code/Units/Minotaur/Behaviour/MinotaurStateIdle.h"
#include "Code/Units/Minotaur/Behaviour/MinotaurStateRangeAttack.h"
#include "Code/World/Game.h"

void MinotaurControler::OnCreate() {
    AbstractUnit::OnCreate();
    _templateEuler = gameObject().localEulerAngles();
    liveLayer = gameObject().layer();
}

void MinotaurControler::FindParts() {
    if (!_poolManager) _poolManager = SceneService<PoolManager>::Get(false);
    if (!_boolet) {
        if (PoolManager* pools = _poolManager.Get()) _boolet = pools->Find("MinotaurBoolets");
    }
    if (!booletPoint) booletPoint = gameObject().FindChild("BooletPoint");
}

void MinotaurControler::OnFirstFrame() {
    FindParts();
    if (!state) ChangeState<MinotaurStateIdle>();
}

void MinotaurControler::OnTakenFromPool(std::string_view pool) {
    FindParts();
    if (PoolManager* pools = _poolManager.Get()) _sourcePool = pools->Find(pool);
    engine::GameObject& o = gameObject();
    hp = maxHp;
    dead = false;
    damageDelay = 0;
    deathType = DeathType::Null;
    o.SetLayer(liveLayer);
    o.SetLocalEulerAngles(_templateEuler);
    const glm::vec3 at = o.position();
    o.SetPosition({at.x, flor, at.z});
    _hurtTint = 0;
    HurtTint::Fade(spriteRenderer.Get(), _hurtTint, 0);
    for (const auto& component : o.components()) {
        if (auto* s = dynamic_cast<MinotaurStateMachine*>(component.get())) s->ResetState();
    }
    if (auto* range = GetComponent<MinotaurStateRangeAttack>()) range->ResetState();
    ChangeState<MinotaurStateIdle>();
}

void MinotaurControler::Hit(int value, DeathType type) {
    const bool alive = !dead;
    AbstractUnit::Hit(value, type);
    if (!alive) return;
    _hurtTint = HurtTint::Show(spriteRenderer.Get());
    if (!_cues) _cues = GetComponent<NPC_minotaur>();
    if (NPC_minotaur* cues = _cues.Get()) cues->Minotaur_dmg();
}

bool MinotaurControler::InDeathState() const {
    const StateMachine* current = state.Get();
    return current && current == GetComponent<MinotaurStateDeath>();
}

void MinotaurControler::CreateBoolet() {
    const engine::GameObject* at = booletPoint.Get();
    Game* game = _game.Get();
    if (!at || !game || game->isStreetClosed || InDeathState()) return;
    if (game->InjectPoolBoolet(_boolet, *at)) GameTrace::Line("minotaur shoots");
}

void MinotaurControler::ReturnToPool() {
    engine::GameObject& o = gameObject();
    o.SetLayer(liveLayer);
    if (PoolManager* pools = _poolManager.Get()) pools->PutBackOr(_sourcePool, "Mobs", o);
    else o.SetActive(false);
}

void MinotaurControler::OnFrame() {
    Game* game = _game.Get();
    // Behind the boss portal the street holds for good, its touch too (the pause leaves that).
    if (!game || game->isStreetClosed) return;
    HurtTint::Fade(spriteRenderer.Get(), _hurtTint, time().deltaTime());
    if (!game->isPause) {
        if (StateMachine* s = state.Get()) s->OnUpdateState();
        if (!gameObject().activeSelf()) return;
        damageDelay -= time().deltaTime();
    }
    if (hp <= 0 && !dead) {
        ChangeState<MinotaurStateDeath>();
        dead = true;
    } else if (hp > 0 && !dead) {
        Strike::Melee(*this, kContactRadius);
    }
}

void MinotaurControler::DescribeMessages(engine::MessageTable& table) {
    AbstractUnit::DescribeMessages(table);
    table.Add("CreateBoolet", &MinotaurControler::CreateBoolet);
}
