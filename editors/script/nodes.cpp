#include "editors/script/nodes.h"

#include "platform/services.h"

#include <cmath>
#include <functional>

namespace script::nodes {

// ---------------------------------------------------------------------------
// Variables

Variant* GlobalVarNode::slot(Frame&, Access a) const {
    if (m_var->constant) {
        if (a == Access::Pass) return nullptr;
        if (a == Access::Write || a == Access::Modify) fail(errc::IllegalAssignment, m_name);
    }
    return &m_var->value;
}

void LateVar::bind(EngineCore& core) const {
    m_global = core.findGlobal(m_lower);
    m_proc = m_global ? nullptr : core.findProc(m_lower);
    if (m_proc && !m_proc->proc) m_proc = nullptr;
    m_generation = core.generation();
}

Variant LateVar::eval(Frame& f) const {
    EngineCore& core = *f.core;
    if (m_generation != core.generation()) bind(core);
    if (m_global) return m_global->value;
    if (m_proc) {
        // A function defined after this code was compiled.
        static const Args none;
        try {
            return core.invoke(*m_proc->proc, none, f, *this);
        } catch (ScriptError& e) {
            e.locate(line, column);
            throw;
        }
    }
    if (m_fallback >= 0) return *f.vars[m_fallback];
    if (const auto* member = core.findMember(m_lower)) return core.hostInvoke(member->object, member->member, {});
    if (const Variant* object = core.findObject(m_lower)) return *object;
    if (m_explicit) fail(errc::VariableUndefined, m_name);
    return Variant();
}

Variant* LateVar::slot(Frame& f, Access a) const {
    EngineCore& core = *f.core;
    if (m_generation != core.generation()) bind(core);
    if (m_global) {
        if (m_global->constant) {
            if (a == Access::Pass) return nullptr;
            if (a == Access::Write || a == Access::Modify) fail(errc::IllegalAssignment, m_name);
        }
        return &m_global->value;
    }
    if (m_proc) {
        if (a == Access::Write || a == Access::Modify) fail(errc::IllegalAssignment, m_name);
        if (a == Access::Pass || a == Access::Find) return nullptr;
    }
    if (m_fallback >= 0) return f.vars[m_fallback];
    if (a == Access::Find || a == Access::Modify) {
        if (m_explicit) fail(errc::VariableUndefined, m_name);
        return nullptr;
    }
    if (m_explicit && a != Access::Define) fail(errc::VariableUndefined, m_name);
    GlobalVar& g = core.createGlobal(m_name);
    bind(core);
    return &g.value;
}

// ---------------------------------------------------------------------------
// Operators

namespace {

template <class Op>
class UnaryNode final : public Expr {
public:
    explicit UnaryNode(ExprNode operand) : m_operand(std::move(operand)) {}
    Variant eval(Frame& f) const override {
        const Variant v = m_operand->eval(f);
        try {
            return Op::apply(v);
        } catch (ScriptError& e) {
            e.locate(line, column);
            throw;
        }
    }

private:
    ExprNode m_operand;
};

template <class Op>
class BinaryNode final : public Expr {
public:
    BinaryNode(ExprNode lhs, ExprNode rhs) : m_lhs(std::move(lhs)), m_rhs(std::move(rhs)) {}
    Variant eval(Frame& f) const override {
        const Variant a = m_lhs->eval(f);
        const Variant b = m_rhs->eval(f);
        try {
            return Op::apply(a, b);
        } catch (ScriptError& e) {
            e.locate(line, column);
            throw;
        }
    }

private:
    ExprNode m_lhs;
    ExprNode m_rhs;
};

struct NegOp {
    static Variant apply(const Variant& v) {
        if (v.type() == Variant::Double) return Variant(-v.rawDouble());
        return ops::negate(v);
    }
};
struct NotOp {
    static Variant apply(const Variant& v) { return ops::logicalNot(v); }
};
struct AddOp {
    static Variant apply(const Variant& a, const Variant& b) { return ops::add(a, b); }
};
struct SubOp {
    static Variant apply(const Variant& a, const Variant& b) { return ops::sub(a, b); }
};
struct MulOp {
    static Variant apply(const Variant& a, const Variant& b) { return ops::mul(a, b); }
};
struct DivOp {
    static Variant apply(const Variant& a, const Variant& b) { return ops::divide(a, b); }
};
struct IntDivOp {
    static Variant apply(const Variant& a, const Variant& b) { return ops::intDivide(a, b); }
};
struct ModOp {
    static Variant apply(const Variant& a, const Variant& b) { return ops::modulo(a, b); }
};
struct PowOp {
    static Variant apply(const Variant& a, const Variant& b) { return ops::power(a, b); }
};
struct ConcatOp {
    static Variant apply(const Variant& a, const Variant& b) { return ops::concat(a, b); }
};
template <ops::Cmp C>
struct CmpOp {
    static Variant apply(const Variant& a, const Variant& b) { return ops::compare(C, a, b); }
};
template <ops::Logic L>
struct LogicOp {
    static Variant apply(const Variant& a, const Variant& b) {
        if (a.type() == Variant::Boolean && b.type() == Variant::Boolean) {
            const bool x = a.rawInt() != 0, y = b.rawInt() != 0;
            switch (L) {
            case ops::Logic::And: return Variant(x && y);
            case ops::Logic::Or: return Variant(x || y);
            case ops::Logic::Xor: return Variant(x != y);
            case ops::Logic::Eqv: return Variant(x == y);
            case ops::Logic::Imp: return Variant(!x || y);
            }
        }
        return ops::logical(L, a, b);
    }
};
struct IsOp {
    static Variant apply(const Variant& a, const Variant& b) {
        if (!a.isObject() || !b.isObject()) raise(errc::ObjectRequired);
        return Variant(a.rawObject() == b.rawObject());
    }
};

template <class Op>
ExprNode binaryOf(ExprNode l, ExprNode r) {
    return std::make_unique<BinaryNode<Op>>(std::move(l), std::move(r));
}

}  // namespace

ExprNode makeUnary(Tok op, Kw word, ExprNode operand) {
    if (word == Kw::Not) return std::make_unique<UnaryNode<NotOp>>(std::move(operand));
    (void)op;
    return std::make_unique<UnaryNode<NegOp>>(std::move(operand));
}

ExprNode makeBinary(Tok op, Kw word, ExprNode l, ExprNode r) {
    switch (word) {
    case Kw::And: return binaryOf<LogicOp<ops::Logic::And>>(std::move(l), std::move(r));
    case Kw::Or: return binaryOf<LogicOp<ops::Logic::Or>>(std::move(l), std::move(r));
    case Kw::Xor: return binaryOf<LogicOp<ops::Logic::Xor>>(std::move(l), std::move(r));
    case Kw::Eqv: return binaryOf<LogicOp<ops::Logic::Eqv>>(std::move(l), std::move(r));
    case Kw::Imp: return binaryOf<LogicOp<ops::Logic::Imp>>(std::move(l), std::move(r));
    case Kw::Mod: return binaryOf<ModOp>(std::move(l), std::move(r));
    case Kw::Is: return binaryOf<IsOp>(std::move(l), std::move(r));
    default: break;
    }
    switch (op) {
    case Tok::Plus: return binaryOf<AddOp>(std::move(l), std::move(r));
    case Tok::Minus: return binaryOf<SubOp>(std::move(l), std::move(r));
    case Tok::Star: return binaryOf<MulOp>(std::move(l), std::move(r));
    case Tok::Slash: return binaryOf<DivOp>(std::move(l), std::move(r));
    case Tok::Backslash: return binaryOf<IntDivOp>(std::move(l), std::move(r));
    case Tok::Caret: return binaryOf<PowOp>(std::move(l), std::move(r));
    case Tok::Amp: return binaryOf<ConcatOp>(std::move(l), std::move(r));
    case Tok::Eq: return binaryOf<CmpOp<ops::Cmp::Eq>>(std::move(l), std::move(r));
    case Tok::Ne: return binaryOf<CmpOp<ops::Cmp::Ne>>(std::move(l), std::move(r));
    case Tok::Lt: return binaryOf<CmpOp<ops::Cmp::Lt>>(std::move(l), std::move(r));
    case Tok::Gt: return binaryOf<CmpOp<ops::Cmp::Gt>>(std::move(l), std::move(r));
    case Tok::Le: return binaryOf<CmpOp<ops::Cmp::Le>>(std::move(l), std::move(r));
    case Tok::Ge: return binaryOf<CmpOp<ops::Cmp::Ge>>(std::move(l), std::move(r));
    default: raise(errc::SyntaxError);
    }
}

// ---------------------------------------------------------------------------
// Calls and elements

std::vector<int> leftOutPositions(const Args& args) {
    std::vector<int> out;
    for (std::size_t i = 0; i < args.size(); ++i)
        if (dynamic_cast<const LeftOutArg*>(args[i].get())) out.push_back(static_cast<int>(i));
    return out;
}

ArgValues::ArgValues(const Args& args, Frame& f, std::span<const int> leftOut) : m_count(args.size()) {
    if (m_count <= 6) {
        m_data = m_small;
    } else {
        m_large.resize(m_count);
        m_data = m_large.data();
    }
    auto next = leftOut.begin();
    for (std::size_t i = 0; i < m_count; ++i) {
        if (next != leftOut.end() && *next == static_cast<int>(i)) {
            ++next;
            continue;  // left out: stays Empty
        }
        m_data[i] = args[i]->eval(f);
    }
}

namespace {
Variant elementOf(const Variant& array, ArgValues& subscripts, const Node& site, const QString& name) {
    if (!array.isArray()) site.fail(errc::TypeMismatch, name);
    const ArrayData* a = array.rawArray();
    try {
        return a->items[a->offset(subscripts.data(), subscripts.size())];
    } catch (ScriptError& e) {
        e.locate(site.line, site.column);
        throw;
    }
}

// The element of `array` at `subscripts`, given by reference: the array is
// made the variable's own first and stays locked while the call runs.
Variant* elementRef(Variant& array, ArgValues& subscripts, ElementPins& pins, const Node& site, const QString& name) {
    if (!array.isArray()) site.fail(errc::TypeMismatch, name);
    try {
        const std::size_t k = array.rawArray()->offset(subscripts.data(), subscripts.size());
        ArrayData* a = writableArray(array);
        pins.pin(array);
        return &a->items[k];
    } catch (ScriptError& e) {
        e.locate(site.line, site.column);
        throw;
    }
}
}  // namespace

void replaceable(const Node& site, const Variant& target, Variant& value) {
    if (isLockedArray(target)) site.fail(errc::ArrayFixed);
    if (isLockedArray(value)) writableArray(value);
}

Variant* IndexNode::ref(Frame& f, ElementPins& pins) const {
    ArgValues subscripts(m_args, f);
    Variant* v = m_base->slot(f, Access::Find);
    if (!v) fail(errc::TypeMismatch, m_base->name());
    return elementRef(*v, subscripts, pins, *this, m_base->name());
}

Variant IndexNode::eval(Frame& f) const {
    ArgValues subscripts(m_args, f);
    const Variant* v = m_base->slot(f, Access::Find);
    if (!v) fail(errc::TypeMismatch, m_base->name());
    return elementOf(*v, subscripts, *this, m_base->name());
}

Variant ResultIndex::eval(Frame& f) const {
    const Variant array = m_object->eval(f);
    ArgValues subscripts(m_args, f);
    return elementOf(array, subscripts, *this, QString());
}

Variant ProcCall::eval(Frame& f) const {
    const ProcCode* p = m_slot->proc;
    if (!p) fail(errc::NotDefined, m_slot->name);
    try {
        return f.core->invoke(*p, m_args, f, *this);
    } catch (ScriptError& e) {
        e.locate(line, column);
        throw;
    }
}

Variant BuiltinCall::eval(Frame& f) const {
    ArgValues values(m_args, f);
    try {
        Variant result = m_fn->fn(*f.core, values.span());
        f.core->checkTime();  // a long one (Space, Replace...) counts at once
        return result;
    } catch (ScriptError& e) {
        e.locate(line, column);
        throw;
    } catch (const platform::RuntimeError& e) {
        throw ScriptError(e.number(), e.description(), line, column);
    }
}

Variant HostCall::eval(Frame& f) const {
    ArgValues values(m_args, f, m_leftOut);
    try {
        return f.core->hostInvoke(m_object.rawObject(), m_member, values.span(), m_leftOut);
    } catch (ScriptError& e) {
        e.locate(line, column);
        throw;
    }
}

Variant MemberCall::eval(Frame& f) const {
    const Variant object = m_object->eval(f);
    if (!object.isObject() || !object.rawObject()) fail(errc::ObjectRequired);
    const int member = object.rawObject()->findMember(m_lower);
    if (member < 0) fail(errc::NoSuchMember, m_name);
    ArgValues values(m_args, f, m_leftOut);
    try {
        return f.core->hostInvoke(object.rawObject(), member, values.span(), m_leftOut);
    } catch (ScriptError& e) {
        e.locate(line, column);
        throw;
    }
}

Variant LateCall::element(const Variant& array, Frame& f) const {
    ArgValues subscripts(m_args, f);
    return elementOf(array, subscripts, *this, m_name);
}

Variant* LateCall::ref(Frame& f, ElementPins& pins) const {
    EngineCore& core = *f.core;
    Variant* array = nullptr;
    if (GlobalVar* g = core.findGlobal(m_lower)) array = &g->value;
    else if (ProcSlot* p = core.findProc(m_lower); p && p->proc) return nullptr;
    else if (core.findMember(m_lower)) return nullptr;
    else if (m_fallback >= 0) array = f.vars[m_fallback];
    else return nullptr;
    ArgValues subscripts(m_args, f);
    return elementRef(*array, subscripts, pins, *this, m_name);
}

Variant LateCall::eval(Frame& f) const {
    EngineCore& core = *f.core;
    if (GlobalVar* g = core.findGlobal(m_lower)) return element(g->value, f);
    if (ProcSlot* p = core.findProc(m_lower); p && p->proc) {
        try {
            return core.invoke(*p->proc, m_args, f, *this);
        } catch (ScriptError& e) {
            e.locate(line, column);
            throw;
        }
    }
    if (const auto* member = core.findMember(m_lower)) {
        ArgValues values(m_args, f, m_leftOut);
        try {
            return core.hostInvoke(member->object, member->member, values.span(), m_leftOut);
        } catch (ScriptError& e) {
            e.locate(line, column);
            throw;
        }
    }
    if (m_fallback >= 0) return element(*f.vars[m_fallback], f);
    fail(m_explicit ? errc::VariableUndefined : errc::TypeMismatch, m_name);
}

// ---------------------------------------------------------------------------
// Assignments

Flow AssignVar::exec(Frame& f) const {
    Variant v = m_value->eval(f);
    if (m_isSet && !v.isObject()) fail(errc::ObjectRequired);
    if (!m_isSet && v.isObject()) v = v.letValue();
    Variant* target = m_target->slot(f, Access::Write);
    replaceable(*this, *target, v);
    *target = std::move(v);
    return Flow::Normal;
}

Flow AppendVar::exec(Frame& f) const {
    const Variant tail = m_tail->eval(f);
    Variant* target = m_target->slot(f, Access::Write);
    if (StringData* s = target->uniqueString(); s && (tail.isString() || tail.isNumberType() || tail.isEmpty())) {
        const QString piece = tail.isString() ? tail.rawString() : tail.toString();
        if (s->text.size() + piece.size() > maxStringLength()) fail(errc::OutOfMemory);
        checkMemory(static_cast<std::size_t>(piece.size()) * 2);
        s->text.append(piece);
        recountString(*s);
        return Flow::Normal;
    }
    try {
        *target = ops::concat(*target, tail);
    } catch (ScriptError& e) {
        e.locate(line, column);
        throw;
    }
    return Flow::Normal;
}

Flow AssignIndex::exec(Frame& f) const {
    Variant v = m_value->eval(f);
    if (!m_isSet && v.isObject()) v = v.letValue();
    if (isLockedArray(v)) writableArray(v);
    ArgValues subscripts(m_args, f);
    Variant* target = m_base->slot(f, Access::Modify);
    if (!target || !target->isArray()) fail(errc::TypeMismatch, m_base->name());
    ArrayData* a = writableArray(*target);
    a->items[a->offset(subscripts.data(), subscripts.size())] = std::move(v);
    return Flow::Normal;
}

Flow AssignMember::exec(Frame& f) const {
    const Variant object = m_object->eval(f);
    if (!object.isObject() || !object.rawObject()) fail(errc::ObjectRequired);
    const int member = object.rawObject()->findMember(m_lower);
    if (member < 0) fail(errc::NoSuchMember, m_name);
    Variant v = m_value->eval(f);
    if (!m_isSet && v.isObject()) v = v.letValue();
    object.rawObject()->assign(member, v);
    return Flow::Normal;
}

// ---------------------------------------------------------------------------
// Control flow

Flow IfNode::exec(Frame& f) const {
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        if (conditions[i]->eval(f).isTrue()) return blocks[i].exec(f);
    }
    if (blocks.size() > conditions.size()) return blocks.back().exec(f);
    return Flow::Normal;
}

namespace {
Variant loopNumber(const Variant& v) {
    if (v.isNull()) raise(errc::InvalidUseOfNull);
    return v.toNumeric();
}
}  // namespace

Flow ForNode::exec(Frame& f) const {
    const Variant first = loopNumber(start->eval(f));
    const Variant last = loopNumber(limit->eval(f));
    const Variant increment = step ? loopNumber(step->eval(f)) : Variant::integer(1);
    const bool down = ops::compareValues(increment, Variant::integer(0)) < 0;
    Variant* v = var->slot(f, Access::Write);
    if (isLockedArray(*v)) fail(errc::ArrayFixed);
    *v = first;
    EngineCore& core = *f.core;
    for (;;) {
        const int c = ops::compareValues(*v, last);
        if (c == 2 || (down ? c < 0 : c > 0)) break;
        const Flow flow = body.exec(f);
        if (flow != Flow::Normal) {
            if (flow == Flow::ExitFor) break;
            return flow;
        }
        core.countStep();
        *v = ops::add(*v, increment);
    }
    return Flow::Normal;
}

Flow ForEachNode::exec(Frame& f) const {
    Variant items = group->eval(f);
    if (!items.isArray()) fail(items.isObject() ? errc::NotACollection : errc::TypeMismatch);
    // The loop goes through the items as they were when it began.
    if (isLockedArray(items)) writableArray(items);
    const ArrayData* a = items.rawArray();
    EngineCore& core = *f.core;
    for (const Variant& item : a->items) {
        Variant* v = var->slot(f, Access::Write);
        if (isLockedArray(*v)) fail(errc::ArrayFixed);
        *v = item;
        const Flow flow = body.exec(f);
        if (flow != Flow::Normal) {
            if (flow == Flow::ExitFor) break;
            return flow;
        }
        core.countStep();
    }
    return Flow::Normal;
}

Flow DoNode::exec(Frame& f) const {
    EngineCore& core = *f.core;
    for (;;) {
        if (condition && !atEnd && condition->eval(f).isTrue() == until) break;
        const Flow flow = body.exec(f);
        if (flow != Flow::Normal) {
            if (flow == Flow::ExitDo) break;
            return flow;
        }
        if (condition && atEnd && condition->eval(f).isTrue() == until) break;
        core.countStep();
    }
    return Flow::Normal;
}

Flow SelectNode::exec(Frame& f) const {
    // The test expression is worked once: an object stands for the value of
    // its default property as it is now (Select Case Err), whatever the Case
    // expressions do to the object afterwards.
    Variant value = subject->eval(f);
    if (value.isObject()) value = value.letValue();
    for (const Clause& clause : clauses) {
        bool match = clause.isElse;
        for (const Item& item : clause.items) {
            const Variant low = item.low->eval(f);
            if (item.isRange) {
                const Variant high = item.high->eval(f);
                const int a = ops::compareValues(value, low), b = ops::compareValues(value, high);
                match = a != 2 && b != 2 && a >= 0 && b <= 0;
            } else if (item.hasOp) {
                match = ops::compare(item.op, value, low).isTrue();
            } else {
                match = ops::compareValues(value, low) == 0;
            }
            if (match) break;
        }
        if (match) return clause.body.exec(f);
    }
    return Flow::Normal;
}

// ---------------------------------------------------------------------------
// Declarations

Flow DimNode::exec(Frame& f) const {
    for (const Decl& d : decls) {
        if (!d.isArray) {
            d.var->slot(f, Access::Define);  // brings the variable into being; its value stays
            continue;
        }
        std::vector<int> upper;
        upper.reserve(d.bounds.size());
        for (const ExprNode& b : d.bounds) upper.push_back(b->eval(f).toLong());
        if (!redim) {
            // Dim declares: run again (in a loop), it keeps the array it made.
            Variant* v = d.var->slot(f, Access::Write);
            if (!upper.empty() && v->isArray() && v->rawArray()->fixed && v->rawArray()->upper == upper) continue;
            if (isLockedArray(*v)) fail(errc::ArrayFixed);
            *v = upper.empty() ? makeArray({}, false) : makeArray(upper, true);
            continue;
        }
        Variant* v = d.var->slot(f, Access::Write);
        if (v->isArray() && (v->rawArray()->fixed || v->rawArray()->pins > 0)) fail(errc::ArrayFixed);
        if (!preserve || !v->isArray() || v->rawArray()->upper.empty()) {
            *v = makeArray(upper, false);
            continue;
        }
        // Only the last dimension may change. The items run with the first
        // subscript fastest, so the kept ones stay where they are and the
        // array grows or shrinks at its end.
        const ArrayData* old = v->rawArray();
        if (old->upper.size() != upper.size()) fail(errc::SubscriptOutOfRange);
        for (std::size_t k = 0; k + 1 < upper.size(); ++k)
            if (old->upper[k] != upper[k]) fail(errc::SubscriptOutOfRange);
        std::size_t total = 1;
        for (int u : upper) {
            if (u < -1) fail(errc::SubscriptOutOfRange);
            total *= static_cast<std::size_t>(u) + 1;
            if (total > memoryLimits().maxArrayItems) fail(errc::OutOfMemory);
        }
        ArrayData* a = writableArray(*v);
        resizeItems(*a, total);
        a->upper = upper;
    }
    return Flow::Normal;
}

Flow ConstNode::exec(Frame& f) const {
    for (const Decl& d : decls) {
        Variant v = d.value->eval(f);
        *d.var->slot(f, Access::Define) = std::move(v);
        if (d.global) {
            if (GlobalVar* g = f.core->findGlobal(d.lower)) g->constant = true;
        }
    }
    return Flow::Normal;
}

Flow EraseNode::exec(Frame& f) const {
    Variant* v = m_var->slot(f, Access::Modify);
    if (!v || !v->isArray()) fail(errc::TypeMismatch, m_var->name());
    if (isLockedArray(*v)) fail(errc::ArrayFixed);
    ArrayData* a = writableArray(*v);
    if (a->fixed) {
        for (Variant& item : a->items) item = Variant();
    } else {
        *v = makeArray({}, false);
    }
    return Flow::Normal;
}

Flow ExitNode::exec(Frame& f) const {
    if (m_flow == Flow::ExitProc) f.core->err().clear();
    return m_flow;
}

Flow OnErrorNode::exec(Frame& f) const {
    f.resumeNext = m_resumeNext;
    f.core->err().clear();
    return Flow::Normal;
}

Flow RandomizeNode::exec(Frame& f) const {
    if (m_seed) {
        const double seed = m_seed->eval(f).toDouble();
        platform::Randomize(static_cast<std::uint32_t>(std::hash<double>{}(seed)));
    } else {
        platform::Randomize();
    }
    return Flow::Normal;
}

}  // namespace script::nodes
