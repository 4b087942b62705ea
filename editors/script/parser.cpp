#include "editors/script/parser.h"

#include "editors/script/scripterror.h"

namespace script {

using namespace ast;

namespace {

// The most operations an expression may chain or nest (its tree's height):
// long operator chains nest without recursion in the parser but would recurse
// when compiled and run.
constexpr int kMaxOperations = 2000;

// What the limits say when a program meets them.
const char* const kNestingLimit = "Out of stack space: blocks, brackets and signs may nest at most 200 deep";
const char* const kOperationLimit = "Out of stack space: one expression may chain or nest at most 2,000 operations";

class Parser {
public:
    Parser(const QString& text, const ParseOptions& options) : m_tokens(tokenize(text, options.hostNames)), m_options(options) {}

    Unit unit() {
        Unit u;
        for (;;) {
            skipSeparators();
            if (at(Tok::End)) break;
            if (startsProcedure()) {
                if (!m_options.allowProcedures) fail(errc::ExpectedStatement);
                u.procedures.push_back(procedure());
            } else if (atKw(Kw::Option)) {
                optionExplicit();
                u.optionExplicit = true;
            } else {
                unexpectedTerminator();
                u.statements.push_back(statement());
            }
            endOfStatement();
        }
        return u;
    }

    void optionExplicit() {
        next();
        if (!atWord("explicit")) fail(errc::SyntaxError);
        next();
    }

    // A line's statement read alone (see readsAsStatement).
    bool statementAlone() {
        m_alone = true;
        try {
            if (at(Tok::End)) return true;
            if (startsProcedure()) procedure();
            else if (isTerminator(cur())) closingLine();
            else if (atKw(Kw::Option)) optionExplicit();
            else statement();
        } catch (const OpenBlock&) {
            return true;  // a block's first line: its body and closing line follow on later lines
        }
        return at(Tok::End);
    }

    ExprPtr wholeExpression() {
        skipNewLines();
        if (at(Tok::End)) return nullptr;
        ExprPtr e = expression();
        skipNewLines();
        if (!at(Tok::End)) fail(errc::ExpectedEndOfStatement);
        return e;
    }

private:
    // ---- token helpers -------------------------------------------------
    const Token& cur() const { return m_tokens[m_pos]; }
    const Token& peekAt(int k) const {
        const std::size_t i = std::min(m_pos + k, m_tokens.size() - 1);
        return m_tokens[i];
    }
    bool at(Tok t) const { return cur().kind == t; }
    bool atKw(Kw k) const { return cur().kind == Tok::Keyword && cur().keyword == k; }
    bool atWord(const char* lower) const {
        return cur().kind == Tok::Ident && cur().text.compare(QLatin1String(lower), Qt::CaseInsensitive) == 0;
    }
    const Token& next() {
        const Token& t = m_tokens[m_pos];
        if (m_pos + 1 < m_tokens.size()) ++m_pos;
        return t;
    }
    bool accept(Tok t) {
        if (!at(t)) return false;
        next();
        return true;
    }
    bool acceptKw(Kw k) {
        if (!atKw(k)) return false;
        next();
        return true;
    }
    void expect(Tok t, int error) {
        if (!accept(t)) fail(error);
    }
    void expectKw(Kw k, int error) {
        if (!acceptKw(k)) fail(error);
    }
    [[noreturn]] void fail(int number) const { failAt(number, cur()); }
    [[noreturn]] static void failAt(int number, const Token& t, const char* description = nullptr) {
        throw ScriptError(number, description ? QString::fromUtf8(description) : errorText(number), t.line, t.column);
    }

    bool atStatementEnd() const { return at(Tok::NewLine) || at(Tok::Colon) || at(Tok::End); }
    void skipSeparators() {
        while (at(Tok::NewLine) || at(Tok::Colon)) next();
    }
    void skipNewLines() {
        while (at(Tok::NewLine)) next();
    }
    void endOfStatement() {
        if (!atStatementEnd()) fail(errc::ExpectedEndOfStatement);
    }
    // The end of a line (statements of a block start on a new line or after ':').
    void endOfLine() {
        if (!at(Tok::NewLine) && !at(Tok::Colon) && !at(Tok::End)) fail(errc::ExpectedEndOfStatement);
    }

    QString identifier() {
        if (!at(Tok::Ident)) fail(errc::ExpectedIdentifier);
        return next().text;
    }

    struct Nest {
        explicit Nest(Parser& p) : m_p(p) {
            if (++m_p.m_depth > kMaxNesting) m_p.failAt(errc::OutOfStack, m_p.cur(), kNestingLimit);
        }
        ~Nest() { --m_p.m_depth; }
        Parser& m_p;
    };

    // ---- procedures ----------------------------------------------------
    bool startsProcedure() const {
        if (atKw(Kw::Sub) || atKw(Kw::Function)) return true;
        if (atKw(Kw::Public) || atKw(Kw::Private)) {
            const Token& t = peekAt(1);
            if (t.kind == Tok::Keyword && (t.keyword == Kw::Sub || t.keyword == Kw::Function)) return true;
            if (t.kind == Tok::Ident && t.text.compare(QLatin1String("default"), Qt::CaseInsensitive) == 0) return true;
        }
        return false;
    }

    std::unique_ptr<Procedure> procedure() {
        if (acceptKw(Kw::Public) || acceptKw(Kw::Private)) {
            if (atWord("default")) next();
        }
        auto p = std::make_unique<Procedure>();
        p->line = cur().line;
        p->column = cur().column;
        p->isFunction = atKw(Kw::Function);
        next();
        p->name = identifier();
        if (accept(Tok::LParen)) {
            if (!at(Tok::RParen)) {
                do {
                    Parameter param;
                    if (acceptKw(Kw::ByVal)) param.byVal = true;
                    else acceptKw(Kw::ByRef);
                    param.line = cur().line;
                    param.column = cur().column;
                    param.name = identifier();
                    if (accept(Tok::LParen)) expect(Tok::RParen, errc::ExpectedRParen);
                    for (const Parameter& other : p->params)
                        if (other.name.compare(param.name, Qt::CaseInsensitive) == 0)
                            failAt(errc::NameRedefined, m_tokens[m_pos - 1]);
                    p->params.push_back(std::move(param));
                } while (accept(Tok::Comma));
            }
            expect(Tok::RParen, errc::ExpectedRParen);
        }
        endOfLine();
        m_procKind = p->isFunction ? Kw::Function : Kw::Sub;
        p->body = block();
        m_procKind = Kw::None;
        if (!atKw(Kw::End)) fail(errc::ExpectedEnd);
        next();
        expectKw(p->isFunction ? Kw::Function : Kw::Sub, p->isFunction ? errc::ExpectedFunction : errc::ExpectedSub);
        return p;
    }

    // ---- blocks --------------------------------------------------------
    static bool isTerminator(const Token& t) {
        if (t.kind != Tok::Keyword) return false;
        switch (t.keyword) {
        case Kw::End:
        case Kw::Else:
        case Kw::ElseIf:
        case Kw::Next:
        case Kw::Loop:
        case Kw::Wend:
        case Kw::Case: return true;
        default: return false;
        }
    }

    // Statements up to a closing word (End, Else, Next, Loop, Wend, Case) or the end.
    Block block() {
        Block b;
        for (;;) {
            skipSeparators();
            if (m_alone && at(Tok::End)) throw OpenBlock{};
            if (at(Tok::End) || isTerminator(cur())) return b;
            if (startsProcedure() || atKw(Kw::Option)) fail(errc::SyntaxError);
            b.push_back(statement());
            endOfStatement();
        }
    }

    // A line that closes or divides a block, read alone: as the block reads
    // its closing word and what follows it.
    void closingLine() {
        const Kw word = next().keyword;
        switch (word) {
        case Kw::Next:
            if (at(Tok::Ident)) next();
            return;
        case Kw::Loop:
            if (acceptKw(Kw::While) || acceptKw(Kw::Until)) expression();
            return;
        case Kw::Wend: return;
        case Kw::End:
            if (!acceptKw(Kw::If) && !acceptKw(Kw::Sub) && !acceptKw(Kw::Function) && !acceptKw(Kw::Select))
                fail(errc::ExpectedStatement);
            return;
        case Kw::ElseIf:
            expression();
            expectKw(Kw::Then, errc::ExpectedThen);
            block();
            return;
        case Kw::Case: caseLine(); block(); return;
        default: block(); return;  // Else, and the statements after it
        }
    }

    // A closing word where no block is open.
    void unexpectedTerminator() const {
        if (!isTerminator(cur())) return;
        switch (cur().keyword) {
        case Kw::Next: fail(errc::UnexpectedNext);
        case Kw::Loop: fail(errc::LoopWithoutDo);
        case Kw::End: fail(errc::ExpectedStatement);
        default: fail(errc::SyntaxError);
        }
    }

    // ---- statements ----------------------------------------------------
    std::unique_ptr<Stmt> makeStmt(StmtKind kind) {
        auto s = std::make_unique<Stmt>();
        s->kind = kind;
        s->line = cur().line;
        s->column = cur().column;
        return s;
    }

    std::unique_ptr<Stmt> statement() {
        Nest nest(*this);
        if (m_options.poll && ++m_statements % kPollEvery == 0) m_options.poll();
        const Token& t = cur();
        if (t.kind == Tok::Keyword) {
            switch (t.keyword) {
            case Kw::Dim: return declaration(StmtKind::Dim);
            case Kw::Public:
            case Kw::Private: {
                if (m_procKind != Kw::None) fail(errc::SyntaxError);
                auto s = makeStmt(StmtKind::Dim);
                next();
                if (atKw(Kw::Const)) return constant();
                s = declarationList(std::move(s));
                s->isPublic = true;
                return s;
            }
            case Kw::ReDim: return redim();
            case Kw::Const: return constant();
            case Kw::Erase: return erase();
            case Kw::If: return ifStatement();
            case Kw::For: return forStatement();
            case Kw::Do: return doStatement();
            case Kw::While: return whileStatement();
            case Kw::Select: return selectStatement();
            case Kw::Exit: return exitStatement();
            case Kw::Call: {
                auto s = makeStmt(StmtKind::Call);
                next();
                s->callKeyword = true;
                s->target = postfix();
                if (s->target->kind != ExprKind::Name && s->target->kind != ExprKind::Call &&
                    s->target->kind != ExprKind::Member)
                    fail(errc::ExpectedIdentifier);
                return s;
            }
            case Kw::Set: {
                auto s = makeStmt(StmtKind::Set);
                next();
                s->target = postfix();
                expect(Tok::Eq, errc::ExpectedEquals);
                s->value = expression();
                return s;
            }
            case Kw::On: return onError();
            default: fail(t.keyword == Kw::Class || t.keyword == Kw::With || t.keyword == Kw::GoTo
                              ? errc::SyntaxError
                              : errc::ExpectedStatement);
            }
        }
        if (t.kind != Tok::Ident) fail(errc::ExpectedStatement);
        if (atWord("randomize")) {
            auto s = makeStmt(StmtKind::Randomize);
            next();
            if (!atStatementEnd() && !atKw(Kw::Else)) s->value = expression();
            return s;
        }
        if (atWord("stop")) {
            auto s = makeStmt(StmtKind::Nothing);
            next();
            return s;
        }
        if (atWord("let") && peekAt(1).kind == Tok::Ident) next();
        return assignmentOrCall();
    }

    std::unique_ptr<Stmt> assignmentOrCall() {
        auto s = makeStmt(StmtKind::Assign);
        const std::size_t start = m_pos;
        ExprPtr lhs = postfix();
        if (accept(Tok::Eq)) {
            s->target = std::move(lhs);
            s->value = expression();
            return s;
        }
        s->kind = StmtKind::Call;
        const bool indexed = lhs->kind == ExprKind::Index;
        if (indexed) {
            // "Name (a)(b)" as a statement: the lists belong to the first argument.
            ExprPtr base = std::move(lhs);
            while (base->kind == ExprKind::Index) base = std::move(base->object);
            lhs = std::move(base);
        }
        if (!indexed && (atStatementEnd() || atKw(Kw::Else))) {
            if (lhs->hasParens && lhs->args.size() > 1) {
                failAt(errc::ParenthesesInSubCall, m_tokens[static_cast<std::size_t>(lhs->parenToken)]);
            }
            if (lhs->hasParens && lhs->args.size() == 1) {
                // "Name(x)" as a statement passes (x) by value.
                auto paren = std::make_unique<Expr>();
                paren->kind = ExprKind::Paren;
                paren->line = lhs->args[0]->line;
                paren->column = lhs->args[0]->column;
                paren->object = std::move(lhs->args[0]);
                lhs->args[0] = std::move(paren);
            }
            s->target = std::move(lhs);
            return s;
        }
        // "Name arg1, arg2": arguments without parentheses. An argument list
        // that follows the name belongs to the first argument.
        if (lhs->hasParens) {
            m_pos = static_cast<std::size_t>(lhs->parenToken);
            lhs->args.clear();
            lhs->hasParens = false;
            if (lhs->kind == ExprKind::Call) lhs->kind = ExprKind::Name;
        } else if (m_pos == start) {
            fail(errc::ExpectedStatement);
        }
        if (lhs->kind != ExprKind::Name && lhs->kind != ExprKind::Member) fail(errc::ExpectedEndOfStatement);
        do {
            lhs->args.push_back(argument());
        } while (accept(Tok::Comma));
        lhs->hasParens = true;
        s->target = std::move(lhs);
        return s;
    }

    std::unique_ptr<Stmt> declaration(StmtKind kind) {
        auto s = makeStmt(kind);
        next();
        return declarationList(std::move(s));
    }

    std::unique_ptr<Stmt> declarationList(std::unique_ptr<Stmt> s) {
        do {
            Declaration d;
            d.line = cur().line;
            d.column = cur().column;
            d.name = identifier();
            if (accept(Tok::LParen)) {
                d.isArray = true;
                if (!at(Tok::RParen)) {
                    do {
                        d.bounds.push_back(expression());
                    } while (accept(Tok::Comma));
                }
                expect(Tok::RParen, errc::ExpectedRParen);
            }
            s->decls.push_back(std::move(d));
        } while (accept(Tok::Comma));
        return s;
    }

    std::unique_ptr<Stmt> redim() {
        auto s = makeStmt(StmtKind::ReDim);
        next();
        if (atWord("preserve")) {
            next();
            s->preserve = true;
        }
        s = declarationList(std::move(s));
        for (const Declaration& d : s->decls)
            if (!d.isArray || d.bounds.empty()) failAt(errc::ExpectedLParen, cur());
        return s;
    }

    std::unique_ptr<Stmt> constant() {
        auto s = makeStmt(StmtKind::Const);
        next();
        do {
            Declaration d;
            d.line = cur().line;
            d.column = cur().column;
            d.name = identifier();
            expect(Tok::Eq, errc::ExpectedEquals);
            d.value = expression();
            s->decls.push_back(std::move(d));
        } while (accept(Tok::Comma));
        return s;
    }

    std::unique_ptr<Stmt> erase() {
        auto s = makeStmt(StmtKind::Erase);
        next();
        Declaration d;
        d.line = cur().line;
        d.column = cur().column;
        d.name = identifier();
        s->decls.push_back(std::move(d));
        return s;
    }

    std::unique_ptr<Stmt> onError() {
        next();
        if (!atWord("error")) fail(errc::SyntaxError);
        next();
        if (atWord("resume")) {
            auto s = makeStmt(StmtKind::OnErrorResumeNext);
            next();
            expectKw(Kw::Next, errc::ExpectedNext);
            return s;
        }
        if (atKw(Kw::GoTo)) {
            auto s = makeStmt(StmtKind::OnErrorGoto0);
            next();
            if (!(at(Tok::Number) && cur().value.isWhole() && cur().value.rawInt() == 0)) fail(errc::SyntaxError);
            next();
            return s;
        }
        fail(errc::SyntaxError);
    }

    std::unique_ptr<Stmt> ifStatement() {
        auto s = makeStmt(StmtKind::If);
        next();
        s->conditions.push_back(expression());
        expectKw(Kw::Then, errc::ExpectedThen);
        if (!at(Tok::NewLine) && !at(Tok::End)) {
            // One-line form: If c Then statements [Else statements]
            s->blocks.push_back(lineStatements());
            if (acceptKw(Kw::Else)) s->blocks.push_back(lineStatements());
            if (acceptKw(Kw::End)) expectKw(Kw::If, errc::ExpectedIf);  // tolerated "End If" on the same line
            return s;
        }
        s->blocks.push_back(block());
        for (;;) {
            if (acceptKw(Kw::ElseIf)) {
                s->conditions.push_back(expression());
                expectKw(Kw::Then, errc::ExpectedThen);
                s->blocks.push_back(block());
            } else if (acceptKw(Kw::Else)) {
                s->blocks.push_back(block());
                if (!atKw(Kw::End)) fail(errc::ExpectedEnd);
            } else {
                break;
            }
        }
        if (!atKw(Kw::End)) fail(errc::ExpectedEnd);
        next();
        expectKw(Kw::If, errc::ExpectedIf);
        return s;
    }

    // Statements of a one-line If: separated by ':', up to Else or the line end.
    Block lineStatements() {
        Block b;
        for (;;) {
            if (at(Tok::NewLine) || at(Tok::End) || atKw(Kw::Else)) break;
            if (accept(Tok::Colon)) continue;
            if (atKw(Kw::End) && peekAt(1).kind == Tok::Keyword && peekAt(1).keyword == Kw::If) break;
            b.push_back(statement());
            if (!atStatementEnd() && !atKw(Kw::Else) && !atKw(Kw::End)) fail(errc::ExpectedEndOfStatement);
        }
        return b;
    }

    std::unique_ptr<Stmt> forStatement() {
        auto s = makeStmt(StmtKind::For);
        next();
        if (acceptKw(Kw::Each)) {
            s->kind = StmtKind::ForEach;
            s->target = nameExpression();
            expectKw(Kw::In, errc::ExpectedIn);
            s->value = expression();
        } else {
            s->target = nameExpression();
            expect(Tok::Eq, errc::ExpectedEquals);
            s->value = expression();
            expectKw(Kw::To, errc::ExpectedTo);
            s->limit = expression();
            if (atWord("step")) {
                next();
                s->step = expression();
            }
        }
        endOfLine();
        ++m_forDepth;
        s->body = block();
        --m_forDepth;
        expectKw(Kw::Next, errc::ExpectedNext);
        if (at(Tok::Ident)) next();
        return s;
    }

    ExprPtr nameExpression() {
        auto e = std::make_unique<Expr>();
        e->kind = ExprKind::Name;
        e->line = cur().line;
        e->column = cur().column;
        e->name = identifier();
        return e;
    }

    std::unique_ptr<Stmt> doStatement() {
        auto s = makeStmt(StmtKind::Do);
        next();
        if (acceptKw(Kw::While)) {
            s->test = LoopTest::While;
            s->condition = expression();
        } else if (acceptKw(Kw::Until)) {
            s->test = LoopTest::Until;
            s->condition = expression();
        }
        if (!atStatementEnd()) fail(errc::ExpectedWhileUntil);
        ++m_doDepth;
        s->body = block();
        --m_doDepth;
        expectKw(Kw::Loop, errc::ExpectedLoop);
        if (atKw(Kw::While) || atKw(Kw::Until)) {
            if (s->test != LoopTest::None) fail(errc::ExpectedEndOfStatement);
            s->test = atKw(Kw::While) ? LoopTest::While : LoopTest::Until;
            next();
            s->testAtEnd = true;
            s->condition = expression();
        }
        return s;
    }

    std::unique_ptr<Stmt> whileStatement() {
        auto s = makeStmt(StmtKind::While);
        next();
        s->condition = expression();
        endOfLine();
        s->body = block();
        expectKw(Kw::Wend, errc::ExpectedWend);
        return s;
    }

    std::unique_ptr<Stmt> selectStatement() {
        auto s = makeStmt(StmtKind::Select);
        next();
        expectKw(Kw::Case, errc::ExpectedCase);
        s->target = expression();
        endOfLine();
        skipSeparators();
        if (m_alone && at(Tok::End)) throw OpenBlock{};
        while (acceptKw(Kw::Case)) {
            CaseClause clause = caseLine();
            clause.body = block();
            const bool wasElse = clause.isElse;
            s->cases.push_back(std::move(clause));
            if (wasElse && atKw(Kw::Case)) fail(errc::ExpectedEnd);
        }
        if (!atKw(Kw::End)) fail(errc::ExpectedEnd);
        next();
        expectKw(Kw::Select, errc::ExpectedSelect);
        return s;
    }

    // What follows CASE: ELSE, or the values or comparisons it matches.
    CaseClause caseLine() {
        CaseClause clause;
        if (acceptKw(Kw::Else)) {
            clause.isElse = true;
            return clause;
        }
        do {
            CaseItem item;
            if (acceptKw(Kw::Is)) {
                const Tok op = cur().kind;
                if (op != Tok::Eq && op != Tok::Ne && op != Tok::Lt && op != Tok::Gt && op != Tok::Le && op != Tok::Ge)
                    fail(errc::SyntaxError);
                next();
                item.isOp = op;
                item.low = expression();
            } else {
                item.low = expression();
                if (acceptKw(Kw::To)) item.high = expression();
            }
            clause.items.push_back(std::move(item));
        } while (accept(Tok::Comma));
        return clause;
    }

    std::unique_ptr<Stmt> exitStatement() {
        auto s = makeStmt(StmtKind::Exit);
        next();
        if (atKw(Kw::Do)) {
            if (m_doDepth == 0 && !m_alone) fail(errc::InvalidExit);
            s->exit = ExitKind::Do;
        } else if (atKw(Kw::For)) {
            if (m_forDepth == 0 && !m_alone) fail(errc::InvalidExit);
            s->exit = ExitKind::For;
        } else if (atKw(Kw::Sub)) {
            if (m_procKind != Kw::Sub && !m_alone) fail(errc::InvalidExit);
            s->exit = ExitKind::Sub;
        } else if (atKw(Kw::Function)) {
            if (m_procKind != Kw::Function && !m_alone) fail(errc::InvalidExit);
            s->exit = ExitKind::Function;
        } else {
            fail(errc::SyntaxError);
        }
        next();
        return s;
    }

    // ---- expressions ---------------------------------------------------
    ExprPtr makeExpr(ExprKind kind, const Token& at) {
        auto e = std::make_unique<Expr>();
        e->kind = kind;
        e->line = at.line;
        e->column = at.column;
        return e;
    }

    // Sets the height of `e` from its parts; a tree too tall to run is refused.
    void measure(Expr& e, const Token& at) const {
        int d = 0;
        if (e.object) d = e.object->depth;
        if (e.right) d = std::max(d, e.right->depth);
        for (const ExprPtr& a : e.args) d = std::max(d, a->depth);
        e.depth = d + 1;
        // A name or a number is 1 high: the operations are one fewer.
        if (e.depth - 1 > kMaxOperations) failAt(errc::OutOfStack, at, kOperationLimit);
    }

    ExprPtr binary(const Token& opToken, ExprPtr lhs, ExprPtr rhs) {
        auto e = makeExpr(ExprKind::Binary, opToken);
        e->op = opToken.kind;
        e->opWord = opToken.keyword;
        e->object = std::move(lhs);
        e->right = std::move(rhs);
        measure(*e, opToken);
        return e;
    }

    ExprPtr unary(const Token& opToken, ExprPtr operand) {
        auto e = makeExpr(ExprKind::Unary, opToken);
        e->op = opToken.kind;
        e->opWord = opToken.keyword;
        e->object = std::move(operand);
        measure(*e, opToken);
        return e;
    }

    ExprPtr expression() {
        Nest nest(*this);
        return impLevel();
    }

    template <class Next>
    ExprPtr leftChain(Kw word, Next nextLevel) {
        ExprPtr lhs = (this->*nextLevel)();
        while (atKw(word)) {
            const Token op = next();
            lhs = binary(op, std::move(lhs), (this->*nextLevel)());
        }
        return lhs;
    }

    ExprPtr impLevel() { return leftChain(Kw::Imp, &Parser::eqvLevel); }
    ExprPtr eqvLevel() { return leftChain(Kw::Eqv, &Parser::xorLevel); }
    ExprPtr xorLevel() { return leftChain(Kw::Xor, &Parser::orLevel); }
    ExprPtr orLevel() { return leftChain(Kw::Or, &Parser::andLevel); }
    ExprPtr andLevel() { return leftChain(Kw::And, &Parser::notLevel); }

    ExprPtr notLevel() {
        if (atKw(Kw::Not)) {
            Nest nest(*this);
            const Token op = next();
            return unary(op, notLevel());
        }
        return compareLevel();
    }

    ExprPtr compareLevel() {
        ExprPtr lhs = concatLevel();
        for (;;) {
            const Tok k = cur().kind;
            if (k == Tok::Eq || k == Tok::Ne || k == Tok::Lt || k == Tok::Gt || k == Tok::Le || k == Tok::Ge ||
                atKw(Kw::Is)) {
                const Token op = next();
                lhs = binary(op, std::move(lhs), concatLevel());
            } else {
                return lhs;
            }
        }
    }

    ExprPtr concatLevel() {
        ExprPtr lhs = addLevel();
        while (at(Tok::Amp)) {
            const Token op = next();
            lhs = binary(op, std::move(lhs), addLevel());
        }
        return lhs;
    }

    ExprPtr addLevel() {
        ExprPtr lhs = modLevel();
        while (at(Tok::Plus) || at(Tok::Minus)) {
            const Token op = next();
            lhs = binary(op, std::move(lhs), modLevel());
        }
        return lhs;
    }

    ExprPtr modLevel() { return leftChain(Kw::Mod, &Parser::intDivLevel); }

    ExprPtr intDivLevel() {
        ExprPtr lhs = mulLevel();
        while (at(Tok::Backslash)) {
            const Token op = next();
            lhs = binary(op, std::move(lhs), mulLevel());
        }
        return lhs;
    }

    ExprPtr mulLevel() {
        ExprPtr lhs = powerOperand();
        while (at(Tok::Star) || at(Tok::Slash)) {
            const Token op = next();
            lhs = binary(op, std::move(lhs), powerOperand());
        }
        return lhs;
    }

    ExprPtr powerOperand() { return m_options.algebraicPowers ? signedAlgebraic() : classicPower(); }

    // Classic: the sign binds to its operand first, powers group from the left.
    ExprPtr classicPower() {
        ExprPtr lhs = classicSigned();
        while (at(Tok::Caret)) {
            const Token op = next();
            lhs = binary(op, std::move(lhs), classicSigned());
        }
        return lhs;
    }

    ExprPtr classicSigned() {
        if (at(Tok::Minus) || at(Tok::Plus)) {
            Nest nest(*this);
            const Token op = next();
            ExprPtr operand = classicSigned();
            return op.kind == Tok::Minus ? unary(op, std::move(operand)) : std::move(operand);
        }
        return primary();
    }

    // Algebraic: -a^b is -(a^b) and a^b^c is a^(b^c).
    ExprPtr signedAlgebraic() {
        if (at(Tok::Minus) || at(Tok::Plus)) {
            Nest nest(*this);
            const Token op = next();
            ExprPtr operand = signedAlgebraic();
            return op.kind == Tok::Minus ? unary(op, std::move(operand)) : std::move(operand);
        }
        ExprPtr base = primary();
        if (at(Tok::Caret)) {
            Nest nest(*this);
            const Token op = next();
            return binary(op, std::move(base), signedAlgebraic());
        }
        return base;
    }

    ExprPtr primary() {
        const Token& t = cur();
        switch (t.kind) {
        case Tok::Number: {
            auto e = makeExpr(ExprKind::Literal, t);
            e->value = t.value;
            next();
            return e;
        }
        case Tok::String: {
            auto e = makeExpr(ExprKind::Literal, t);
            e->value = Variant(t.text);
            next();
            return e;
        }
        case Tok::LParen: {
            auto e = makeExpr(ExprKind::Paren, t);
            const Token open = t;
            next();
            e->object = expression();
            expect(Tok::RParen, errc::ExpectedRParen);
            measure(*e, open);
            return e;
        }
        case Tok::Ident: return postfix();
        case Tok::Keyword: {
            auto e = makeExpr(ExprKind::Literal, t);
            switch (t.keyword) {
            case Kw::True: e->value = Variant(true); break;
            case Kw::False: e->value = Variant(false); break;
            case Kw::Empty: break;
            case Kw::Null: e->value = Variant::null(); break;
            case Kw::Nothing: e->value = Variant::nothing(); break;
            default: fail(errc::ExpectedExpression);
            }
            next();
            return e;
        }
        default: fail(errc::ExpectedExpression);
        }
    }

    // name, name(args), then any number of .member or .member(args).
    ExprPtr postfix() {
        const Token& t = cur();
        if (t.kind != Tok::Ident) fail(errc::ExpectedIdentifier);
        auto e = makeExpr(ExprKind::Name, t);
        e->name = t.text;
        next();
        if (at(Tok::LParen)) {
            e->kind = ExprKind::Call;
            argumentList(*e);
            measure(*e, t);
        }
        for (;;) {
            if (at(Tok::Dot)) {
                next();
                if (!at(Tok::Ident) && !at(Tok::Keyword)) fail(errc::ExpectedIdentifier);
                const Token name = cur();
                auto m = makeExpr(ExprKind::Member, name);
                m->name = next().text;
                m->object = std::move(e);
                if (at(Tok::LParen)) argumentList(*m);
                measure(*m, name);
                e = std::move(m);
            } else if (e->hasParens && at(Tok::LParen)) {
                // A further list indexes what the call before it returned.
                auto index = makeExpr(ExprKind::Index, t);
                index->object = std::move(e);
                argumentList(*index);
                measure(*index, t);
                e = std::move(index);
            } else {
                return e;
            }
        }
    }

    void argumentList(Expr& e) {
        e.parenToken = static_cast<int>(m_pos);
        e.hasParens = true;
        next();
        if (!at(Tok::RParen)) {
            do {
                e.args.push_back(argument());
            } while (accept(Tok::Comma));
        }
        expect(Tok::RParen, errc::ExpectedRParen);
    }

    // One argument of a call; nothing before the next comma or the closing
    // bracket (or the end of a statement's list) leaves the argument out.
    ExprPtr argument() {
        if (at(Tok::Comma) || at(Tok::RParen) || atStatementEnd() || atKw(Kw::Else))
            return makeExpr(ExprKind::Omitted, cur());
        return expression();
    }

    std::vector<Token> m_tokens;
    std::size_t m_pos = 0;
    ParseOptions m_options;
    int m_depth = 0;
    int m_statements = 0;  // read so far
    static constexpr int kPollEvery = 256;
    int m_doDepth = 0;
    int m_forDepth = 0;
    Kw m_procKind = Kw::None;
    // A line's statement is read alone: a block may stay open at the end, and
    // EXIT needs no block around it.
    bool m_alone = false;
    struct OpenBlock {};  // the text ends inside a block whose first line read
};

}  // namespace

Unit parseUnit(const QString& text, const ParseOptions& options) { return Parser(text, options).unit(); }

bool readsAsStatement(const QString& text, bool hostNames, bool refusedCalls) {
    ParseOptions options;
    options.hostNames = hostNames;
    try {
        return Parser(text, options).statementAlone();
    } catch (const ScriptError& e) {
        return refusedCalls && e.number() == errc::ParenthesesInSubCall;
    }
}

ExprPtr parseExpression(const QString& text, const ParseOptions& options) {
    return Parser(text, options).wholeExpression();
}

}  // namespace script
