-- The rules the database keeps for the three ledgers, written once and made for each ledger:
-- the year of a voucher, the voucher's summary of its items, the open amounts of a new item,
-- items that a link holds, items on an account that is not posted to, and the three matching
-- functions (close two items, remove one link, remove all links of an item).
--
-- Matching. sp_Zatvori_Stavku(item 1, item 2, IznosDug, IznosPot) closes item 1 against the
-- counter item 2: IznosDug is what it closes of item 2's debit side, IznosPot of its credit side.
-- Item 1 loses the same amount on its own side (its debit side when it has a debit amount, else
-- its credit side): a counter amount on the other side lowers it by that amount, one on the same
-- side (a storno pairing, negative) by its negation. The link keeps Iznos1 = IznosDug, Iznos2 =
-- IznosPot and a mark Iks (1 for a closing by the opposite side, 0 for a same-side pairing;
-- 1474 marked the links stored before by that rule).
-- Removing a link gives both items back exactly what it took. Every function is one
-- transaction that locks the items it changes in the order of their keys, and refuses, with
-- nothing written, a change that would leave an open amount outside 0 .. the item's amount.

\i knjige/zasvakuknjigu.sql
\i knjige/zaglavlja_prije.sql
\i knjige/stavke_pravila.sql
\i knjige/stavke_sazetak.sql
\i knjige/stavke_nakon_unosa.sql
\i knjige/stavke_nakon_izmjene.sql
\i knjige/stavke_nakon_brisanja.sql
\i knjige/veza_prve_stavke.sql
\i knjige/pomakni_otvoreno.sql
\i knjige/veza_iks.sql
\i knjige/sp_zatvori_stavku.sql
\i knjige/sp_otvori_jednu_stavku.sql
\i knjige/sp_otvori_stavku.sql

DO $$
DECLARE
    p text;
    k text;
    n text;
    predlozak text;
BEGIN
    FOREACH p IN ARRAY ARRAY['Financijsko', 'Neprofitno', 'Obrtnici'] LOOP
        k := CASE p WHEN 'Financijsko' THEN 'KontniPlan' ELSE p || 'KontniPlan' END;
        n := CASE p WHEN 'Financijsko' THEN '' ELSE p || '_' END;
        predlozak := $T$
DROP TRIGGER IF EXISTS {P}Zaglavlja_prije ON {P}Zaglavlja;
CREATE TRIGGER {P}Zaglavlja_prije BEFORE INSERT OR UPDATE ON {P}Zaglavlja
    FOR EACH ROW EXECUTE FUNCTION {P}Zaglavlja_prije();

DROP TRIGGER IF EXISTS {P}Stavke_pravila ON {P}Stavke;
CREATE TRIGGER {P}Stavke_pravila BEFORE INSERT OR UPDATE OR DELETE ON {P}Stavke
    FOR EACH ROW EXECUTE FUNCTION {P}Stavke_pravila();

DROP TRIGGER IF EXISTS {P}Stavke_nakon_unosa ON {P}Stavke;
CREATE TRIGGER {P}Stavke_nakon_unosa AFTER INSERT ON {P}Stavke REFERENCING NEW TABLE AS nove
    FOR EACH STATEMENT EXECUTE FUNCTION {P}Stavke_nakon_unosa();
DROP TRIGGER IF EXISTS {P}Stavke_nakon_izmjene ON {P}Stavke;
CREATE TRIGGER {P}Stavke_nakon_izmjene AFTER UPDATE ON {P}Stavke REFERENCING OLD TABLE AS stare NEW TABLE AS nove
    FOR EACH STATEMENT EXECUTE FUNCTION {P}Stavke_nakon_izmjene();
DROP TRIGGER IF EXISTS {P}Stavke_nakon_brisanja ON {P}Stavke;
CREATE TRIGGER {P}Stavke_nakon_brisanja AFTER DELETE ON {P}Stavke REFERENCING OLD TABLE AS stare
    FOR EACH STATEMENT EXECUTE FUNCTION {P}Stavke_nakon_brisanja();
$T$;
        EXECUTE replace(replace(replace(predlozak, '{P}', p), '{K}', k), '{N}', n);

        -- Vouchers written before these rules: their year and summary made current once.
        EXECUTE format('ALTER TABLE %1$sZaglavlja DISABLE TRIGGER %1$sZaglavlja_prije', p);
        EXECUTE format('UPDATE %1$sZaglavlja z SET Godina = extract(year FROM z.Datum)::integer,'
                       ' Dugovni = COALESCE(s.d, 0), Potrazni = COALESCE(s.p, 0)'
                       ' FROM %1$sZaglavlja z0 LEFT JOIN (SELECT ZaglavljeID, sum(Dugovni) AS d, sum(Potrazni) AS p'
                       ' FROM %1$sStavke GROUP BY 1) s ON s.ZaglavljeID = z0.ID WHERE z.ID = z0.ID', p);
        EXECUTE format('ALTER TABLE %1$sZaglavlja ENABLE TRIGGER %1$sZaglavlja_prije', p);
    END LOOP;
END $$;
