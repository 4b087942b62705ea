/*
 * Turns a parsed unit, a few statements or one expression into the nodes that run. Code that is
 * added to the engine passes through a fixed order: names are checked, procedure slots filled,
 * script variables created, and then the bodies are compiled, because resolve answers from what
 * the core holds at that moment. The statement and expression functions call each other down the
 * tree and pass along one Scope, which hands out the slots of a procedure's names. They also share
 * m_sawCall, which tells whether a script procedure may be called, and m_statements, which paces
 * the time checks. Many mistakes become nodes that fail when they run, so that On Error can still
 * act on them; others throw while compiling.
 */
#include "editors/script/compiler.h"

#include "editors/script/nodes.h"

#include <QSet>

namespace script {

using namespace nodes;

// The names of the procedure being compiled and the slot number of each. At script level inProc
// stays false and no local slot is handed out.
struct Compiler::Scope {
    bool inProc = false;
    QString procLower;
    bool isFunction = false;
    QHash<QString, int> locals;    // parameters and declared variables
    QSet<QString> constants;       // local constants
    QHash<QString, int> implicit;  // names a procedure uses without declaring them
    // Slot 0 is kept for the result of a function, so numbering starts at 1. In Function F(a, b)
    // with Dim c, the result is 0, a is 1, b is 2, c is 3, and slotCount ends at 4.
    int slotCount = 1;
    bool explicitNames = false;
    // The place being compiled: a procedure with more names than a call can
    // hold fails here.
    int line = 0;
    int column = 0;

    // newSlot reports its error at this place, so it has to be set before a step that may add a
    // name.
    void at(int l, int c) {
        line = l;
        column = c;
    }
    // A name declared again gets the slot it already has, so a ReDim after a Dim of the same name
    // refers to one variable.
    int declare(const QString& lower) {
        const auto it = locals.constFind(lower);
        if (it != locals.constEnd()) return *it;
        const int slot = newSlot();
        locals.insert(lower, slot);
        return slot;
    }
    // The implicit local of an undeclared name (none at script level or under Option Explicit).
    int implicitSlot(const QString& lower) {
        // -1 tells the late-bound nodes that the name has no local slot.
        if (!inProc || explicitNames) return -1;
        const auto it = implicit.constFind(lower);
        if (it != implicit.constEnd()) return *it;
        const int slot = newSlot();
        // Kept apart from locals, so resolve goes on reporting the name as Unknown; each later use
        // finds the same slot here.
        implicit.insert(lower, slot);
        return slot;
    }
    int newSlot() {
        // Tested before the number is handed out: the slots given run from 1 to
        // kMaxProcedureNames, and the result slot 0 is not counted against the limit.
        if (slotCount > kMaxProcedureNames)
            throw ScriptError(errc::OutOfStack,
                              QStringLiteral("Out of stack space: one procedure may use at most 32,767 different names"),
                              line, column);
        return slotCount++;
    }
};

namespace {

// (variable): the value of a variable, never the variable itself.
class ValueOf final : public Expr {
public:
    explicit ValueOf(ExprNode inner) : m_inner(std::move(inner)) {}
    // Forwards to the inner node. As this class is an Expr but no VarNode, code that looks for a
    // variable behind an argument by its node type does not find one.
    Variant eval(Frame& f) const override { return m_inner->eval(f); }

private:
    ExprNode m_inner;
};

// Stamps the source position on a node and hands it back, so that it can wrap a make_unique call
// in one expression.
template <class T>
std::unique_ptr<T> placed(std::unique_ptr<T> node, int line, int column) {
    node->line = line;
    node->column = column;
    return node;
}

// The count goes up first because the new Variant takes over one reference, while the host member
// keeps its own. The pointer must not be null.
Variant objectVariant(ObjectData* o) {
    ++o->refs;
    return Variant::adoptObject(o);
}

// The position is that of the later declaration, the one that clashes.
[[noreturn]] void redefined(int line, int column) {
    throw ScriptError(errc::NameRedefined, errorText(errc::NameRedefined), line, column);
}

// Every Dim, Const (and, when asked, ReDim) of a block and its inner blocks.
void forEachDeclaration(const ast::Block& b, bool withRedim,
                        const std::function<void(const ast::Stmt&, const ast::Declaration&)>& visit) {
    // Declarations inside an If, a loop or a Case are visited like those outside, so a Dim in a
    // branch counts for the whole unit or procedure, whether or not the branch runs. The statement
    // is passed along so that the visitor can tell Const and ReDim from Dim.
    for (const auto& st : b) {
        if (st->kind == ast::StmtKind::Dim || st->kind == ast::StmtKind::Const ||
            (withRedim && st->kind == ast::StmtKind::ReDim))
            for (const ast::Declaration& d : st->decls) visit(*st, d);
        for (const ast::Block& inner : st->blocks) forEachDeclaration(inner, withRedim, visit);
        forEachDeclaration(st->body, withRedim, visit);
        for (const ast::CaseClause& c : st->cases) forEachDeclaration(c.body, withRedim, visit);
    }
}

// Every name a block and its inner blocks assign as a whole variable:
// "name = ...", "Set name = ...", "For name = ..." and "For Each name In ...".
void forEachAssignedName(const ast::Block& b, const std::function<void(const QString&)>& visit) {
    // A name assigned several times is visited each time, so visitors have to cope with repeats.
    for (const auto& st : b) {
        const bool assigns = st->kind == ast::StmtKind::Assign || st->kind == ast::StmtKind::Set ||
                             st->kind == ast::StmtKind::For || st->kind == ast::StmtKind::ForEach;
        // "a(1) = 2" and "obj.x = 2" have targets of other kinds and are passed over: neither
        // makes a new variable of that name.
        if (assigns && st->target && st->target->kind == ast::ExprKind::Name) visit(st->target->name);
        for (const ast::Block& inner : st->blocks) forEachAssignedName(inner, visit);
        forEachAssignedName(st->body, visit);
        for (const ast::CaseClause& c : st->cases) forEachAssignedName(c.body, visit);
    }
}

// Tokens without a case of their own compare for equality.
ops::Cmp comparisonOf(Tok t) {
    switch (t) {
    case Tok::Ne: return ops::Cmp::Ne;
    case Tok::Lt: return ops::Cmp::Lt;
    case Tok::Gt: return ops::Cmp::Gt;
    case Tok::Le: return ops::Cmp::Le;
    case Tok::Ge: return ops::Cmp::Ge;
    default: return ops::Cmp::Eq;
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Units

void Compiler::checkNames(const ast::Unit& unit) const {
    // Names are compared in lower case, so Total and TOTAL clash.
    QSet<QString> procs;
    for (const auto& p : unit.procedures) {
        const QString lower = p->name.toLower();
        if (procs.contains(lower)) redefined(p->line, p->column);
        procs.insert(lower);
    }
    QSet<QString> scriptNames;
    // ReDim is left out of the check because it may name a variable that exists already.
    forEachDeclaration(unit.statements, false, [&](const ast::Stmt&, const ast::Declaration& d) {
        const QString lower = d.name.toLower();
        // Procedures and script variables share one set of names within a unit, so a Dim may not
        // repeat the name of a Sub either.
        if (procs.contains(lower) || scriptNames.contains(lower)) redefined(d.line, d.column);
        scriptNames.insert(lower);
    });
    for (const auto& p : unit.procedures) {
        QSet<QString> names;
        // Parameters count as declared, so a Dim of the same name in the body is a redefinition.
        for (const ast::Parameter& param : p->params) names.insert(param.name.toLower());
        const QString own = p->name.toLower();
        forEachDeclaration(p->body, false, [&](const ast::Stmt&, const ast::Declaration& d) {
            const QString lower = d.name.toLower();
            // Inside a function its own name is the result variable and cannot be declared again;
            // inside a Sub it can.
            if (names.contains(lower) || (p->isFunction && lower == own)) redefined(d.line, d.column);
            names.insert(lower);
        });
    }
}

std::unique_ptr<CompiledUnit> Compiler::compileCode(ast::Unit& unit) {
    // Runs before the core is touched, so a redefinition throws with nothing to undo.
    checkNames(unit);
    auto compiled = std::make_unique<CompiledUnit>();
    // Procedures first, so that calls between them (and from script level) bind directly.
    struct Replaced {
        // The slot addresses are kept here and in the call nodes, so the core must not move a slot
        // when it adds others.
        ProcSlot* slot;
        const ProcCode* before;
    };
    std::vector<Replaced> replaced;
    for (const auto& p : unit.procedures) {
        auto code = std::make_unique<ProcCode>();
        code->name = p->name;
        code->isFunction = p->isFunction;
        code->line = p->line;
        code->column = p->column;
        // One flag for each parameter, in order: an argument is passed by reference unless the
        // parameter says ByVal.
        for (const ast::Parameter& param : p->params) code->byRef.push_back(!param.byVal);
        ProcSlot& slot = m_core.procSlot(p->name);
        // The former code has to be noted before the next line overwrites it, or a failed compile
        // could not put it back.
        replaced.push_back({&slot, slot.proc});
        // The slot holds a plain pointer to code that the compiled unit owns, so the unit has to
        // live for as long as the slot points there. Moving the unique_ptr into the list does not
        // change the address.
        slot.proc = code.get();
        compiled->procedures.push_back(std::move(code));
    }
    try {
        // Script-level variables exist from the moment the code is added.
        forEachDeclaration(unit.statements, true, [&](const ast::Stmt& st, const ast::Declaration& d) {
            GlobalVar* g = m_core.findGlobal(d.name.toLower());
            // A variable that exists from earlier code is used again rather than replaced.
            if (!g) g = &m_core.createGlobal(d.name);
            // Marked before any body is compiled, so an assignment that stands above the Const
            // line is refused as well.
            if (st.kind == ast::StmtKind::Const) g->constant = true;
        });
        // A name the script assigns becomes its own variable, also when a host
        // object or one of its members goes by that name ("Output = 5"), as
        // any new name does; the script then means its variable wherever it
        // writes the name.
        if (!unit.optionExplicit) {
            // Looks at the script-level statements alone; compileProcedure does the same for the
            // names a procedure assigns.
            forEachAssignedName(unit.statements, [&](const QString& name) {
                const QString lower = name.toLower();
                // A variable or a procedure of that name comes before the host names in resolve,
                // so there is nothing to shadow.
                if (m_core.findGlobal(lower) || m_core.findProc(lower)) return;
                if (m_core.findMember(lower) || m_core.findObject(lower)) m_core.createGlobal(name);
            });
        }
        // Both lists were filled in the same order, so index i is the same procedure in each.
        for (std::size_t i = 0; i < unit.procedures.size(); ++i)
            compileProcedure(*unit.procedures[i], *compiled->procedures[i], unit.optionExplicit);
        Scope top;
        top.explicitNames = unit.optionExplicit;
        compiled->statements = block(unit.statements, top);
    } catch (...) {
        // Code that fails to compile is dropped whole: its procedure names
        // stand for what they stood for before.
        for (auto it = replaced.rbegin(); it != replaced.rend(); ++it) it->slot->proc = it->before;
        throw;
    }
    return compiled;
}

// Compiles statements that run against the existing script. It skips the name check and creates no
// script variables, so new names are bound late.
std::unique_ptr<CompiledUnit> Compiler::compileStatements(ast::Unit& unit) {
    m_sawCall = false;
    auto compiled = std::make_unique<CompiledUnit>();
    Scope top;
    compiled->statements = block(unit.statements, top);
    // One plain assignment without a script call needs no snapshot: "x = 1" gives false, while "x
    // = F(1)" with F a script procedure, or two assignments in a row, give true.
    const bool single = unit.statements.size() == 1 && (unit.statements[0]->kind == ast::StmtKind::Assign ||
                                                        unit.statements[0]->kind == ast::StmtKind::Set);
    compiled->needsSnapshot = !single || m_sawCall;
    return compiled;
}

ExprNode Compiler::compileExpression(ast::Expr& e, bool& needsSnapshot) {
    // The flag is shared by all compiles, so it has to be cleared before this expression can set
    // it.
    m_sawCall = false;
    Scope top;
    ExprNode node = expr(e, top);
    needsSnapshot = m_sawCall;
    return node;
}

void Compiler::compileProcedure(ast::Procedure& p, ProcCode& code, bool explicitNames) {
    Scope s;
    s.inProc = true;
    s.procLower = p.name.toLower();
    s.isFunction = p.isFunction;
    s.explicitNames = explicitNames;
    // Parameters come first, so the first one gets slot 1, the second slot 2 and so on, in the
    // order of the list.
    for (const ast::Parameter& param : p.params) {
        s.at(param.line, param.column);
        s.declare(param.name.toLower());
    }
    forEachDeclaration(p.body, true, [&](const ast::Stmt& st, const ast::Declaration& d) {
        const QString lower = d.name.toLower();
        s.at(d.line, d.column);
        // ReDim of a script-level array changes that array.
        if (st.kind == ast::StmtKind::ReDim && !s.locals.contains(lower) && m_core.findGlobal(lower)) return;
        s.declare(lower);
        // Recorded before the body is compiled, so that assignment and loop can refuse the name
        // wherever it stands.
        if (st.kind == ast::StmtKind::Const) s.constants.insert(lower);
    });
    // A name the procedure assigns that is no variable yet but names a host
    // object or member is a local variable of the procedure, as any new name is.
    if (!explicitNames) {
        forEachAssignedName(p.body, [&](const QString& name) {
            // The declarations above must be in place by now: resolve would otherwise report a
            // declared name as the host's.
            const Binding b = resolve(name, s);
            if (b.kind == Kind::HostMember || b.kind == Kind::HostObject) s.declare(name.toLower());
        });
    }
    code.body = block(p.body, s);
    // Read after the body, because compiling it can add slots for undeclared names.
    code.slotCount = s.slotCount;
}

// ---------------------------------------------------------------------------
// Names

Compiler::Binding Compiler::resolve(const QString& name, Scope& s) const {
    // The order of the tests decides what hides what: locals, script variables, procedures, host
    // members, host objects, Err, named constants and built-in functions. With "Dim Len" at script
    // level, Len means the variable and no longer the function. A name found nowhere leaves the
    // binding as it started.
    const QString lower = name.toLower();
    Binding b;
    if (s.inProc) {
        // Tested before the locals: within a function its name stands for the result in slot 0.
        if (s.isFunction && lower == s.procLower) {
            b.kind = Kind::Local;
            b.slot = 0;
            return b;
        }
        const auto it = s.locals.constFind(lower);
        if (it != s.locals.constEnd()) {
            b.kind = Kind::Local;
            b.slot = *it;
            b.constant = s.constants.contains(lower);
            return b;
        }
    }
    if (GlobalVar* g = m_core.findGlobal(lower)) {
        b.kind = Kind::Global;
        b.global = g;
        b.constant = g->constant;
    } else if (ProcSlot* p = m_core.findProc(lower); p && p->proc) {
        // A slot without code does not count as a procedure, as when a failed compile has put back
        // an empty one; the name then passes on to the host names.
        b.kind = Kind::Proc;
        b.proc = p;
    } else if (const auto* m = m_core.findMember(lower)) {
        b.kind = Kind::HostMember;
        b.member = m;
    } else if (const Variant* o = m_core.findObject(lower)) {
        b.kind = Kind::HostObject;
        b.object = o;
    } else if (lower == QLatin1String("err")) {
        b.kind = Kind::ErrObject;
    } else if (findConstant(lower, b.value)) {
        b.kind = Kind::Constant;
    } else if (const Builtin* fn = findBuiltin(lower)) {
        b.kind = Kind::Builtin;
        b.builtin = fn;
    } else if (lower.startsWith(kHostNameMark)) {
        // "@InputBox": the built-in function (or constant), whatever the script defines.
        const QString builtinName = lower.mid(1);
        if (findConstant(builtinName, b.value)) {
            b.kind = Kind::Constant;
        } else if (const Builtin* hostFn = findBuiltin(builtinName)) {
            b.kind = Kind::Builtin;
            b.builtin = hostFn;
        }
    }
    return b;
}

// Gives the node that stands for a name as a storage place, or null when the name means something
// that cannot be assigned, such as a procedure or a function of the language. Callers that pass
// declaring as false have to check for null.
std::unique_ptr<VarNode> Compiler::variable(const QString& name, Scope& s, bool declaring) {
    const Binding b = resolve(name, s);
    switch (b.kind) {
    case Kind::Local: return std::make_unique<LocalVar>(name, b.slot, b.constant);
    case Kind::Global: return std::make_unique<GlobalVarNode>(b.global);
    case Kind::Unknown: return std::make_unique<LateVar>(name, s.implicitSlot(name.toLower()), s.explicitNames);
    default:
        // A declaration never gets null. In statements run on their own, "Dim Len" has no script
        // variable made beforehand and resolves to the function, so it gets a late-bound variable
        // without a slot.
        if (declaring) return std::make_unique<LateVar>(name, -1, false);
        return nullptr;
    }
}

// ---------------------------------------------------------------------------
// Expressions

std::vector<ExprNode> Compiler::arguments(ast::Expr& e, Scope& s) {
    std::vector<ExprNode> args;
    args.reserve(e.args.size());
    // A left-out argument keeps its place in the list, so the ones after it do not shift.
    for (auto& a : e.args) args.push_back(a->kind == ast::ExprKind::Omitted ? notOptional(*a, e.name) : expr(*a, s));
    return args;
}

ExprNode Compiler::notOptional(const ast::Expr& omitted, const QString& callee) {
    // A procedure of the script and an element of an array take every
    // argument; a method of an object learns which ones were left out.
    return placed(std::make_unique<LeftOutArg>(callee), omitted.line, omitted.column);
}

std::vector<ExprNode> Compiler::builtinArguments(ast::Expr& e, const Builtin& fn, Scope& s) {
    auto omitted = [&e](int i) { return e.args[static_cast<std::size_t>(i)]->kind == ast::ExprKind::Omitted; };
    const QString name = QString::fromLatin1(fn.name);
    // Optional arguments left out at the end are not given at all; those left
    // out before a given one stand for the value the function gives them.
    const int count = givenArguments(fn, static_cast<int>(e.args.size()), omitted);
    // For a call with one argument followed by two empty optional places, count is 1 and the loop
    // stops there. If the third is given, count is 3 and the second needs a value of its own.
    std::vector<ExprNode> args;
    args.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        ast::Expr& a = *e.args[static_cast<std::size_t>(i)];
        if (!omitted(i)) {
            args.push_back(expr(a, s));
        } else if (const std::optional<Variant> value = leftOutArgument(fn, count, i)) {
            args.push_back(placed(std::make_unique<Literal>(*value), a.line, a.column));
        } else {
            // This argument has no value to stand for it, so the gap itself is passed on.
            args.push_back(notOptional(a, name));
        }
    }
    return args;
}

ExprNode Compiler::expr(ast::Expr& e, Scope& s) {
    s.at(e.line, e.column);
    switch (e.kind) {
    case ast::ExprKind::Literal: return placed(std::make_unique<Literal>(e.value), e.line, e.column);
    case ast::ExprKind::Paren: {
        // The brackets leave no node of their own unless the inner node could be taken for a
        // variable, so "(1 + 2)" compiles to the sum alone.
        ExprNode inner = expr(*e.object, s);
        // A variable or an array element in brackets is passed as its value.
        if (!dynamic_cast<VarNode*>(inner.get()) && !dynamic_cast<IndexNode*>(inner.get()) &&
            !dynamic_cast<LateCall*>(inner.get()))
            return inner;
        // In "Call F((x))" the wrapper keeps F from changing x through a by-reference parameter.
        return placed(std::make_unique<ValueOf>(std::move(inner)), e.line, e.column);
    }
    case ast::ExprKind::Unary: {
        ExprNode operand = expr(*e.object, s);
        if (e.opWord != Kw::Not) {
            auto* lit = dynamic_cast<Literal*>(operand.get());
            // The operand is compiled first, so signs fold from the inside out: in "- -5" the
            // inner part becomes the literal -5 and the outer one then 5.
            if (lit && !lit->value().isObject()) {
                // A signed number is folded now; a failing one fails when it runs.
                // An object (Err) is read when it runs.
                try {
                    return placed(std::make_unique<Literal>(ops::negate(lit->value())), e.line, e.column);
                } catch (const ScriptError&) {
                }
            }
        }
        return placed(makeUnary(e.op, e.opWord, std::move(operand)), e.line, e.column);
    }
    case ast::ExprKind::Binary: {
        // The left side is compiled first, so undeclared names get their slots in reading order.
        ExprNode lhs = expr(*e.object, s);
        ExprNode rhs = expr(*e.right, s);
        return placed(makeBinary(e.op, e.opWord, std::move(lhs), std::move(rhs)), e.line, e.column);
    }
    case ast::ExprKind::Name: return name(e, s);
    case ast::ExprKind::Call: return call(e, s, false);
    case ast::ExprKind::Member: {
        ExprNode object = expr(*e.object, s);
        return placed(std::make_unique<MemberCall>(std::move(object), e.name, arguments(e, s)), e.line, e.column);
    }
    case ast::ExprKind::Index: {
        ExprNode object = expr(*e.object, s);
        return placed(std::make_unique<ResultIndex>(std::move(object), arguments(e, s)), e.line, e.column);
    }
    case ast::ExprKind::Omitted: return notOptional(e, QString());
    }
    // Reached only by a kind that no case above handles.
    raise(errc::SyntaxError);
}

// A name that stands without brackets. In a function F, a bare F reads the result so far from slot
// 0, while F(...) goes to call and starts a new call.
ExprNode Compiler::name(ast::Expr& e, Scope& s) {
    const Binding b = resolve(e.name, s);
    ExprNode node;
    switch (b.kind) {
    case Kind::Local: node = std::make_unique<LocalVar>(e.name, b.slot, b.constant); break;
    case Kind::Global: node = std::make_unique<GlobalVarNode>(b.global); break;
    case Kind::Proc:
        // Naming a procedure is enough to call it, so this counts as a script call too.
        m_sawCall = true;
        node = std::make_unique<ProcCall>(b.proc, std::vector<ExprNode>());
        break;
    case Kind::HostMember:
        node = std::make_unique<HostCall>(objectVariant(b.member->object), b.member->member, std::vector<ExprNode>());
        break;
    case Kind::HostObject: node = std::make_unique<Literal>(*b.object); break;
    case Kind::ErrObject: node = std::make_unique<Literal>(m_core.errVariant()); break;
    case Kind::Constant: node = std::make_unique<Literal>(b.value); break;
    case Kind::Builtin:
        // The missing arguments are reported when the expression runs, not while compiling.
        if (b.builtin->minArgs > 0)
            node = std::make_unique<FailExpr>(errc::WrongArgumentCount, QString::fromLatin1(b.builtin->name));
        else
            node = std::make_unique<BuiltinCall>(b.builtin, std::vector<ExprNode>());
        break;
    case Kind::Unknown:
        node = std::make_unique<LateVar>(e.name, s.implicitSlot(e.name.toLower()), s.explicitNames);
        break;
    }
    return placed(std::move(node), e.line, e.column);
}

// A name with an argument list, or the target of a call statement when `statement` is true. Such a
// statement may consist of a bare name, which for variables and objects is just read.
ExprNode Compiler::call(ast::Expr& e, Scope& s, bool statement) {
    const QString lower = e.name.toLower();
    const Binding b = resolve(e.name, s);
    const bool builtin = b.kind == Kind::Builtin && !(s.inProc && s.isFunction && lower == s.procLower);
    std::vector<ExprNode> args = builtin ? builtinArguments(e, *b.builtin, s) : arguments(e, s);
    ExprNode node;
    // Must come before the switch: resolve reports the function's own name as local slot 0, and
    // F(n - 1) would otherwise index the result instead of calling F.
    if (s.inProc && s.isFunction && lower == s.procLower) {
        // A function calling itself.
        m_sawCall = true;
        node = std::make_unique<ProcCall>(m_core.findProc(lower), std::move(args));
        return placed(std::move(node), e.line, e.column);
    }
    switch (b.kind) {
    case Kind::Local:
        // A bare variable as a statement is read. With arguments, or inside an expression, the
        // brackets mean an array element.
        if (statement && args.empty()) {
            node = std::make_unique<LocalVar>(e.name, b.slot, b.constant);
            break;
        }
        node = std::make_unique<IndexNode>(std::make_unique<LocalVar>(e.name, b.slot, b.constant), std::move(args));
        break;
    case Kind::Global:
        if (statement && args.empty()) {
            node = std::make_unique<GlobalVarNode>(b.global);
            break;
        }
        node = std::make_unique<IndexNode>(std::make_unique<GlobalVarNode>(b.global), std::move(args));
        break;
    case Kind::Proc:
        m_sawCall = true;
        node = std::make_unique<ProcCall>(b.proc, std::move(args));
        break;
    case Kind::HostMember:
        node = std::make_unique<HostCall>(objectVariant(b.member->object), b.member->member, std::move(args));
        break;
    case Kind::HostObject:
    case Kind::ErrObject:
        if (statement && args.empty()) {
            node = std::make_unique<Literal>(b.kind == Kind::ErrObject ? m_core.errVariant() : *b.object);
            break;
        }
        // An object has no element or call of its own here; the failure waits until the line runs.
        node = std::make_unique<FailExpr>(errc::NoSuchMember, e.name);
        break;
    case Kind::Constant: node = std::make_unique<FailExpr>(errc::TypeMismatch, e.name); break;
    case Kind::Builtin: {
        // Counts the arguments as written. The compiled list can be shorter, since optional ones
        // left out at the end were dropped from it.
        const int n = static_cast<int>(e.args.size());
        if (n < b.builtin->minArgs || n > b.builtin->maxArgs)
            node = std::make_unique<FailExpr>(errc::WrongArgumentCount, QString::fromLatin1(b.builtin->name));
        else
            node = std::make_unique<BuiltinCall>(b.builtin, std::move(args));
        break;
    }
    case Kind::Unknown:
        // The name may turn out to be a procedure by the time the line runs, so it has to be
        // treated as a script call.
        m_sawCall = true;
        node = std::make_unique<LateCall>(e.name, std::move(args), s.implicitSlot(lower), s.explicitNames);
        break;
    }
    return placed(std::move(node), e.line, e.column);
}

// ---------------------------------------------------------------------------
// Statements

Block Compiler::block(ast::Block& b, Scope& s) {
    Block out;
    out.stmts.reserve(b.size());
    for (auto& st : b) {
        // Empty statements leave no node behind.
        if (st->kind == ast::StmtKind::Nothing) continue;
        s.at(st->line, st->column);
        std::unique_ptr<Stmt> node = statement(*st, s);
        // The position is set here for all kinds of statement, so the functions that build them
        // need not do it.
        node->line = st->line;
        node->column = st->column;
        out.stmts.push_back(std::move(node));
    }
    return out;
}

std::unique_ptr<Stmt> Compiler::statement(ast::Stmt& st, Scope& s) {
    // A long program is compiled within the time limit of the call that adds it.
    if (++m_statements % kPollEvery == 0) m_core.checkTime();
    switch (st.kind) {
    case ast::StmtKind::Assign:
    case ast::StmtKind::Set: return assignment(st, s);
    case ast::StmtKind::Call: return callStatement(st, s);
    case ast::StmtKind::If: {
        auto node = std::make_unique<IfNode>();
        for (auto& c : st.conditions) node->conditions.push_back(expr(*c, s));
        for (auto& b : st.blocks) node->blocks.push_back(block(b, s));
        return node;
    }
    case ast::StmtKind::For:
    case ast::StmtKind::ForEach:
    case ast::StmtKind::Do:
    case ast::StmtKind::While: return loop(st, s);
    case ast::StmtKind::Select: return select(st, s);
    case ast::StmtKind::Exit:
        switch (st.exit) {
        case ast::ExitKind::Do: return std::make_unique<ExitNode>(Flow::ExitDo);
        case ast::ExitKind::For: return std::make_unique<ExitNode>(Flow::ExitFor);
        // The remaining kinds of Exit leave the whole procedure.
        default: return std::make_unique<ExitNode>(Flow::ExitProc);
        }
    case ast::StmtKind::Dim:
    case ast::StmtKind::ReDim:
    case ast::StmtKind::Const:
    case ast::StmtKind::Erase: return declarations(st, s);
    case ast::StmtKind::OnErrorResumeNext: return std::make_unique<OnErrorNode>(true);
    case ast::StmtKind::OnErrorGoto0: return std::make_unique<OnErrorNode>(false);
    // Without a seed in the source the node gets a null expression.
    case ast::StmtKind::Randomize: return std::make_unique<RandomizeNode>(st.value ? expr(*st.value, s) : nullptr);
    case ast::StmtKind::Nothing: return std::make_unique<NopStmt>();
    }
    return std::make_unique<NopStmt>();
}

std::unique_ptr<Stmt> Compiler::assignment(ast::Stmt& st, Scope& s) {
    ast::Expr& t = *st.target;
    const bool isSet = st.kind == ast::StmtKind::Set;
    // An element of a returned value is a copy: nothing would keep the assignment.
    if (t.kind == ast::ExprKind::Index) return std::make_unique<FailStmt>(errc::IllegalAssignment, QString());
    if (t.kind == ast::ExprKind::Member) {
        // Assigning to a member with arguments, as in "obj.item(1) = 2", is refused when the line
        // runs.
        if (!t.args.empty()) return std::make_unique<FailStmt>(errc::NoSuchMember, t.name);
        ExprNode object = expr(*t.object, s);
        return std::make_unique<AssignMember>(std::move(object), t.name, expr(*st.value, s), isSet);
    }
    const Binding b = resolve(t.name, s);
    // Unknown counts as a variable, since assigning an undeclared name is how it comes into being.
    const bool isVariable = b.kind == Kind::Local || b.kind == Kind::Global || b.kind == Kind::Unknown;
    // The constant test applies to whole names. A target with brackets goes on to the element
    // assignment below.
    if (!isVariable || (b.constant && t.kind == ast::ExprKind::Name))
        return std::make_unique<FailStmt>(errc::IllegalAssignment, t.name);
    // The assigned variable, made where its name stands.
    auto target = [&] {
        // Compiling the value has moved the current place, so it is set back to the target;
        // running out of names is then reported there.
        s.at(t.line, t.column);
        return variable(t.name, s, false);
    };
    if (t.kind == ast::ExprKind::Call) {
        std::vector<ExprNode> args = arguments(t, s);
        ExprNode value = expr(*st.value, s);
        return std::make_unique<AssignIndex>(target(), std::move(args), std::move(value), isSet);
    }
    // name = name & tail: append in place when the tail calls no script procedure.
    ast::Expr& v = *st.value;
    // The left operand must be the assigned name itself, in any case: "s = S & x" qualifies, while
    // "s = x & s" does not.
    if (!isSet && v.kind == ast::ExprKind::Binary && v.op == Tok::Amp && v.object->kind == ast::ExprKind::Name &&
        v.object->name.compare(t.name, Qt::CaseInsensitive) == 0) {
        // The flag is cleared to learn about the tail alone and joined with its former value
        // afterwards, so a call seen earlier is not forgotten.
        const bool before = m_sawCall;
        m_sawCall = false;
        ExprNode tail = expr(*v.right, s);
        const bool pure = !m_sawCall;
        m_sawCall = before || !pure;
        // A script procedure in the tail could change the variable after its old value should have
        // been read, so such a tail takes the ordinary way below. It is then compiled a second
        // time, which does no harm: its names get the slots they already have.
        if (pure) return std::make_unique<AppendVar>(target(), std::move(tail));
    }
    ExprNode value = expr(v, s);
    // Constants were refused above, so the slot can be written directly. In a function F, "F = 1"
    // comes this way with slot 0.
    if (b.kind == Kind::Local && !isSet) return std::make_unique<AssignLocal>(b.slot, std::move(value));
    return std::make_unique<AssignVar>(target(), std::move(value), isSet);
}

std::unique_ptr<Stmt> Compiler::callStatement(ast::Stmt& st, Scope& s) {
    ast::Expr& t = *st.target;
    if (t.kind == ast::ExprKind::Member) {
        ExprNode object = expr(*t.object, s);
        return std::make_unique<ExprStmt>(
            placed(std::make_unique<MemberCall>(std::move(object), t.name, arguments(t, s)), t.line, t.column));
    }
    // Passing true lets a bare variable or object name stand as a statement.
    return std::make_unique<ExprStmt>(call(t, s, true));
}

std::unique_ptr<Stmt> Compiler::declarations(ast::Stmt& st, Scope& s) {
    if (st.kind == ast::StmtKind::Erase) {
        std::unique_ptr<VarNode> var = variable(st.decls[0].name, s, false);
        // The name means something other than a variable, so there is nothing to erase; the line
        // fails when it runs.
        if (!var) return std::make_unique<FailStmt>(errc::TypeMismatch, st.decls[0].name);
        return std::make_unique<EraseNode>(std::move(var));
    }
    if (st.kind == ast::StmtKind::Const) {
        auto node = std::make_unique<ConstNode>();
        for (ast::Declaration& d : st.decls) {
            ConstNode::Decl decl;
            decl.var = variable(d.name, s, true);
            decl.lower = d.name.toLower();
            decl.global = !s.inProc;
            // Checked before the value is compiled, and thrown at once: a value that is not
            // constant stops the whole compile instead of failing when the line runs.
            checkConstantValue(*d.value, s);
            decl.value = expr(*d.value, s);
            node->decls.push_back(std::move(decl));
        }
        return node;
    }
    auto node = std::make_unique<DimNode>();
    node->redim = st.kind == ast::StmtKind::ReDim;
    node->preserve = st.preserve;
    for (ast::Declaration& d : st.decls) {
        DimNode::Decl decl;
        decl.var = variable(d.name, s, true);
        decl.isArray = d.isArray;
        // One expression for each dimension; the list stays empty when the source gives no bounds.
        for (auto& bound : d.bounds) decl.bounds.push_back(expr(*bound, s));
        node->decls.push_back(std::move(decl));
    }
    return node;
}

// Accepts literals, other constants and operators on them. In "Const A = 2, B = A * 3" the value
// of B is a Binary whose left side resolves to a constant and whose right side is a literal, so it
// passes. A call or an ordinary variable ends at the throw.
void Compiler::checkConstantValue(const ast::Expr& e, Scope& s) const {
    switch (e.kind) {
    case ast::ExprKind::Literal:
        if (e.value.isObject()) break;  // Nothing is no value
        return;
    case ast::ExprKind::Paren:
    case ast::ExprKind::Unary: checkConstantValue(*e.object, s); return;
    case ast::ExprKind::Binary:
        // Is compares objects, and no object can be a constant value.
        if (e.opWord == Kw::Is) break;
        checkConstantValue(*e.object, s);
        checkConstantValue(*e.right, s);
        return;
    case ast::ExprKind::Name: {
        const Binding b = resolve(e.name, s);
        if (b.kind == Kind::Constant || ((b.kind == Kind::Local || b.kind == Kind::Global) && b.constant)) return;
        break;
    }
    default: break;
    }
    // Because of the recursion, e is the innermost part that failed, so the error points at that
    // part and not at the whole value.
    throw ScriptError(errc::ExpectedLiteralConstant, errorText(errc::ExpectedLiteralConstant), e.line, e.column);
}

std::unique_ptr<Stmt> Compiler::loop(ast::Stmt& st, Scope& s) {
    if (st.kind == ast::StmtKind::Do || st.kind == ast::StmtKind::While) {
        auto node = std::make_unique<DoNode>();
        // Stays null for a Do loop without a test.
        if (st.condition) node->condition = expr(*st.condition, s);
        node->until = st.test == ast::LoopTest::Until;
        node->atEnd = st.testAtEnd;
        node->body = block(st.body, s);
        return node;
    }
    const Binding b = resolve(st.target->name, s);
    // A constant cannot count a loop. Together with names that are no variables it ends in the
    // null test below, and the whole loop becomes one failing statement.
    std::unique_ptr<VarNode> var = b.constant ? nullptr : variable(st.target->name, s, false);
    if (!var) return std::make_unique<FailStmt>(errc::IllegalAssignment, st.target->name);
    if (st.kind == ast::StmtKind::ForEach) {
        auto node = std::make_unique<ForEachNode>();
        node->var = std::move(var);
        node->group = expr(*st.value, s);
        node->body = block(st.body, s);
        return node;
    }
    auto node = std::make_unique<ForNode>();
    node->var = std::move(var);
    node->start = expr(*st.value, s);
    node->limit = expr(*st.limit, s);
    // Left null when the source names no Step.
    if (st.step) node->step = expr(*st.step, s);
    node->body = block(st.body, s);
    return node;
}

std::unique_ptr<Stmt> Compiler::select(ast::Stmt& st, Scope& s) {
    auto node = std::make_unique<SelectNode>();
    // In a Select the target field holds the value being tested, not something to assign.
    node->subject = expr(*st.target, s);
    for (ast::CaseClause& c : st.cases) {
        SelectNode::Clause clause;
        clause.isElse = c.isElse;
        for (ast::CaseItem& item : c.items) {
            SelectNode::Item i;
            // Each item has a low part: "Case 1 To 5" gives low 1, high 5 and isRange, and a
            // single value gives low alone.
            i.low = expr(*item.low, s);
            if (item.high) {
                i.high = expr(*item.high, s);
                i.isRange = true;
            }
            // Tok::End marks an item without an operator. "Case Is > 10" gives low 10 with the
            // operator Gt.
            if (item.isOp != Tok::End) {
                i.hasOp = true;
                i.op = comparisonOf(item.isOp);
            }
            clause.items.push_back(std::move(i));
        }
        clause.body = block(c.body, s);
        node->clauses.push_back(std::move(clause));
    }
    return node;
}

}  // namespace script
