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
-- IznosPot and a mark Iks, which these first versions set the wrong way round (1 for a same-side
-- pairing); 1474 makes the closing functions anew with the mark every reader takes (1 for a
-- closing by the opposite side, 0 for a same-side pairing) and marks the stored links so.
-- Removing a link gives both items back exactly what it took. Every function is one
-- transaction that locks the items it changes in the order of their keys, and refuses, with
-- nothing written, a change that would leave an open amount outside 0 .. the item's amount.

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
-- The year of the voucher follows its date; a new voucher has no items, so its sums are 0; the
-- sums are the database's own: a writer's change of them is not taken.
CREATE OR REPLACE FUNCTION {P}Zaglavlja_prije() RETURNS trigger LANGUAGE plpgsql AS $f$
BEGIN
    NEW.Godina := CASE WHEN NEW.Datum IS NULL THEN NULL ELSE extract(year FROM NEW.Datum)::integer END;
    IF TG_OP = 'INSERT' THEN
        NEW.Dugovni := 0;
        NEW.Potrazni := 0;
    ELSIF pg_trigger_depth() <= 1 THEN
        NEW.Dugovni := OLD.Dugovni;
        NEW.Potrazni := OLD.Potrazni;
    END IF;
    RETURN NEW;
END $f$;
DROP TRIGGER IF EXISTS {P}Zaglavlja_prije ON {P}Zaglavlja;
CREATE TRIGGER {P}Zaglavlja_prije BEFORE INSERT OR UPDATE ON {P}Zaglavlja
    FOR EACH ROW EXECUTE FUNCTION {P}Zaglavlja_prije();

-- An item: its account must be one that is posted to; a new item (or one whose amounts or account
-- change) on an analytic account is open by its whole amount, on any other account not at all,
-- unless the writer gave the open amounts itself. An item that a link holds changes only in its
-- open amounts (the matching functions) and cannot be deleted.
CREATE OR REPLACE FUNCTION {P}Stavke_pravila() RETURNS trigger LANGUAGE plpgsql AS $f$
DECLARE
    konto record;
BEGIN
    IF TG_OP <> 'INSERT' AND EXISTS (SELECT 1 FROM {P}Veze WHERE Stavka1ID = OLD.ID OR Stavka2ID = OLD.ID) THEN
        IF TG_OP = 'DELETE' OR (to_jsonb(NEW) - 'dugovniotvoren' - 'potrazniotvoren' - 'updatetime' - 'updateuser'
                                 - 'updateserver') IS DISTINCT FROM
                                (to_jsonb(OLD) - 'dugovniotvoren' - 'potrazniotvoren' - 'updatetime' - 'updateuser'
                                 - 'updateserver') THEN
            RAISE EXCEPTION 'Stavka je zatvorena (povezana s drugom stavkom) i ne može se %. Najprije otvorite stavku.',
                CASE TG_OP WHEN 'DELETE' THEN 'obrisati' ELSE 'mijenjati' END
                USING ERRCODE = 'P0001';
        END IF;
    END IF;
    IF TG_OP = 'DELETE' THEN
        RETURN OLD;
    END IF;
    IF TG_OP = 'UPDATE' AND NEW.KontoID IS NOT DISTINCT FROM OLD.KontoID AND NEW.Dugovni IS NOT DISTINCT FROM OLD.Dugovni
       AND NEW.Potrazni IS NOT DISTINCT FROM OLD.Potrazni THEN
        RETURN NEW;
    END IF;
    SELECT kp.Konto, COALESCE(kp.NijeOsnovniKonto, 0) AS NijeOsnovni, v.Naziv AS Vrsta INTO konto
      FROM {K} kp LEFT JOIN VrsteKonta v ON v.ID = kp.VrstaKontaID
     WHERE kp.ID = NEW.KontoID;
    IF konto.NijeOsnovni = 1 THEN
        RAISE EXCEPTION 'Konto % nije osnovni konto (sintetički je) i na njega se ne knjiži.', konto.Konto
            USING ERRCODE = 'P0001';
    END IF;
    IF TG_OP = 'INSERT' AND (NEW.DugovniOtvoren IS NOT NULL OR NEW.PotrazniOtvoren IS NOT NULL) THEN
        RETURN NEW;
    END IF;
    IF TG_OP = 'UPDATE' AND (NEW.DugovniOtvoren IS DISTINCT FROM OLD.DugovniOtvoren
                             OR NEW.PotrazniOtvoren IS DISTINCT FROM OLD.PotrazniOtvoren) THEN
        RETURN NEW;
    END IF;
    IF konto.Vrsta IN ('Analitički', 'Analitički s mjestom troška') THEN
        NEW.DugovniOtvoren := COALESCE(NEW.Dugovni, 0);
        NEW.PotrazniOtvoren := COALESCE(NEW.Potrazni, 0);
    ELSE
        NEW.DugovniOtvoren := 0;
        NEW.PotrazniOtvoren := 0;
    END IF;
    RETURN NEW;
END $f$;
DROP TRIGGER IF EXISTS {P}Stavke_pravila ON {P}Stavke;
CREATE TRIGGER {P}Stavke_pravila BEFORE INSERT OR UPDATE OR DELETE ON {P}Stavke
    FOR EACH ROW EXECUTE FUNCTION {P}Stavke_pravila();

-- The voucher's summary after its items changed: the sums move by what changed (so a voucher of
-- many items costs no more per item than a small one), the partner, cost centre and description
-- are those of the first item. The headers are locked first, so that two sessions adding items
-- to one voucher both count.
CREATE OR REPLACE FUNCTION {P}Stavke_sazetak(promjene jsonb) RETURNS void LANGUAGE plpgsql AS $f$
BEGIN
    IF promjene IS NULL THEN
        RETURN;
    END IF;
    PERFORM 1 FROM {P}Zaglavlja
     WHERE ID IN (SELECT (e->>'z')::uuid FROM jsonb_array_elements(promjene) e)
     ORDER BY ID FOR UPDATE;
    UPDATE {P}Zaglavlja z
       SET Dugovni = z.Dugovni + r.d, Potrazni = z.Potrazni + r.p,
           PoslovniPartnerID = prva.PoslovniPartnerID, MjestoTroskaID = prva.MjestoTroskaID, Opis = prva.Opis
      FROM (SELECT (e->>'z')::uuid AS z, sum(COALESCE((e->>'d')::numeric, 0)) AS d,
                   sum(COALESCE((e->>'p')::numeric, 0)) AS p
              FROM jsonb_array_elements(promjene) e GROUP BY 1) r
      LEFT JOIN LATERAL (SELECT s.PoslovniPartnerID, s.MjestoTroskaID, s.Opis FROM {P}Stavke s
                          WHERE s.ZaglavljeID = r.z ORDER BY s.RedniBroj LIMIT 1) prva ON true
     WHERE z.ID = r.z;
END $f$;

CREATE OR REPLACE FUNCTION {P}Stavke_nakon_unosa() RETURNS trigger LANGUAGE plpgsql AS $f$
BEGIN
    PERFORM {P}Stavke_sazetak((SELECT jsonb_agg(jsonb_build_object('z', z, 'd', d, 'p', p)) FROM (
        SELECT ZaglavljeID AS z, sum(Dugovni) AS d, sum(Potrazni) AS p FROM nove
         WHERE ZaglavljeID IS NOT NULL GROUP BY 1) g));
    RETURN NULL;
END $f$;
CREATE OR REPLACE FUNCTION {P}Stavke_nakon_izmjene() RETURNS trigger LANGUAGE plpgsql AS $f$
BEGIN
    PERFORM {P}Stavke_sazetak((SELECT jsonb_agg(jsonb_build_object('z', z, 'd', d, 'p', p)) FROM (
        SELECT z, sum(d) AS d, sum(p) AS p FROM (
            SELECT ZaglavljeID AS z, COALESCE(Dugovni, 0) AS d, COALESCE(Potrazni, 0) AS p FROM nove
            UNION ALL
            SELECT ZaglavljeID, -COALESCE(Dugovni, 0), -COALESCE(Potrazni, 0) FROM stare) u
         WHERE z IS NOT NULL GROUP BY 1) g));
    RETURN NULL;
END $f$;
CREATE OR REPLACE FUNCTION {P}Stavke_nakon_brisanja() RETURNS trigger LANGUAGE plpgsql AS $f$
BEGIN
    PERFORM {P}Stavke_sazetak((SELECT jsonb_agg(jsonb_build_object('z', z, 'd', -d, 'p', -p)) FROM (
        SELECT ZaglavljeID AS z, sum(Dugovni) AS d, sum(Potrazni) AS p FROM stare
         WHERE ZaglavljeID IS NOT NULL GROUP BY 1) g));
    RETURN NULL;
END $f$;
DROP TRIGGER IF EXISTS {P}Stavke_nakon_unosa ON {P}Stavke;
CREATE TRIGGER {P}Stavke_nakon_unosa AFTER INSERT ON {P}Stavke REFERENCING NEW TABLE AS nove
    FOR EACH STATEMENT EXECUTE FUNCTION {P}Stavke_nakon_unosa();
DROP TRIGGER IF EXISTS {P}Stavke_nakon_izmjene ON {P}Stavke;
CREATE TRIGGER {P}Stavke_nakon_izmjene AFTER UPDATE ON {P}Stavke REFERENCING OLD TABLE AS stare NEW TABLE AS nove
    FOR EACH STATEMENT EXECUTE FUNCTION {P}Stavke_nakon_izmjene();
DROP TRIGGER IF EXISTS {P}Stavke_nakon_brisanja ON {P}Stavke;
CREATE TRIGGER {P}Stavke_nakon_brisanja AFTER DELETE ON {P}Stavke REFERENCING OLD TABLE AS stare
    FOR EACH STATEMENT EXECUTE FUNCTION {P}Stavke_nakon_brisanja();

-- What a link takes of item 1's own side: (debit, credit).
CREATE OR REPLACE FUNCTION {P}Veza_prve_stavke(dugovni numeric, iznos1 numeric, iznos2 numeric,
                                               OUT d numeric, OUT p numeric) LANGUAGE sql IMMUTABLE AS $f$
    SELECT CASE WHEN COALESCE(dugovni, 0) <> 0 THEN COALESCE(iznos2, 0) - COALESCE(iznos1, 0) ELSE 0 END,
           CASE WHEN COALESCE(dugovni, 0) <> 0 THEN 0 ELSE COALESCE(iznos1, 0) - COALESCE(iznos2, 0) END
$f$;

-- Moves the open amounts of an item by (debit, credit) (negative: closing, positive: opening),
-- refusing a result outside 0 .. the item's amount. The item is locked by the caller.
CREATE OR REPLACE FUNCTION {P}Pomakni_otvoreno(stavka uuid, d numeric, p numeric) RETURNS void
LANGUAGE plpgsql AS $f$
DECLARE
    s record;
    nd numeric;
    np numeric;
BEGIN
    SELECT Dugovni, Potrazni, DugovniOtvoren, PotrazniOtvoren, Opis INTO s FROM {P}Stavke WHERE ID = stavka;
    nd := COALESCE(s.DugovniOtvoren, 0) + d;
    np := COALESCE(s.PotrazniOtvoren, 0) + p;
    IF nd NOT BETWEEN LEAST(0, COALESCE(s.Dugovni, 0)) AND GREATEST(0, COALESCE(s.Dugovni, 0))
       OR np NOT BETWEEN LEAST(0, COALESCE(s.Potrazni, 0)) AND GREATEST(0, COALESCE(s.Potrazni, 0)) THEN
        RAISE EXCEPTION 'Otvoreni iznos stavke "%" ne može biti manji od 0 ni veći od iznosa stavke (dugovni otvoreno %, potražni otvoreno %).',
            COALESCE(s.Opis, ''), nd, np
            USING ERRCODE = 'P0001';
    END IF;
    UPDATE {P}Stavke SET DugovniOtvoren = nd, PotrazniOtvoren = np WHERE ID = stavka;
END $f$;

CREATE OR REPLACE FUNCTION sp_{N}Zatvori_Stavku(Stavka1ID uuid, Stavka2ID uuid, IznosDug numeric(19, 4),
                                                IznosPot numeric(19, 4)) RETURNS integer LANGUAGE plpgsql AS $f$
DECLARE
    s1 record;
    s2 record;
    prva record;
    dug numeric := COALESCE(IznosDug, 0);
    pot numeric := COALESCE(IznosPot, 0);
BEGIN
    IF Stavka1ID IS NULL OR Stavka2ID IS NULL THEN
        RAISE EXCEPTION 'Za zatvaranje trebaju dvije stavke.' USING ERRCODE = 'P0001';
    END IF;
    IF Stavka1ID = Stavka2ID THEN
        RAISE EXCEPTION 'Stavka se ne može zatvoriti sama sa sobom.' USING ERRCODE = 'P0001';
    END IF;
    IF dug = 0 AND pot = 0 THEN
        RAISE EXCEPTION 'Iznos zatvaranja je 0.' USING ERRCODE = 'P0001';
    END IF;
    PERFORM 1 FROM {P}Stavke s WHERE s.ID IN (Stavka1ID, Stavka2ID) ORDER BY s.ID FOR UPDATE;
    SELECT s.ID, s.Dugovni, z.RadnaOrganizacijaID INTO s1
      FROM {P}Stavke s LEFT JOIN {P}Zaglavlja z ON z.ID = s.ZaglavljeID WHERE s.ID = Stavka1ID;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Stavka koja se zatvara ne postoji (možda ju je obrisao drugi korisnik).' USING ERRCODE = 'P0001';
    END IF;
    SELECT s.ID, z.RadnaOrganizacijaID INTO s2
      FROM {P}Stavke s LEFT JOIN {P}Zaglavlja z ON z.ID = s.ZaglavljeID WHERE s.ID = Stavka2ID;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Protustavka ne postoji (možda ju je obrisao drugi korisnik).' USING ERRCODE = 'P0001';
    END IF;
    IF s1.RadnaOrganizacijaID IS DISTINCT FROM s2.RadnaOrganizacijaID THEN
        RAISE EXCEPTION 'Stavke pripadaju različitim poslovnim subjektima.' USING ERRCODE = 'P0001';
    END IF;
    prva := {P}Veza_prve_stavke(s1.Dugovni, dug, pot);
    PERFORM {P}Pomakni_otvoreno(Stavka1ID, -prva.d, -prva.p);
    PERFORM {P}Pomakni_otvoreno(Stavka2ID, -dug, -pot);
    INSERT INTO {P}Veze (ID, Stavka1ID, Stavka2ID, Iznos1, Iznos2, Iks)
    VALUES (gen_random_uuid(), Stavka1ID, Stavka2ID, dug, pot,
            CASE WHEN (COALESCE(s1.Dugovni, 0) <> 0 AND dug <> 0) OR (COALESCE(s1.Dugovni, 0) = 0 AND pot <> 0)
                 THEN 1 ELSE 0 END);
    RETURN 1;
END $f$;

-- Removes one link (by its ID); 0 when it is gone already, 1 when removed.
CREATE OR REPLACE FUNCTION sp_{N}Otvori_Jednu_Stavku(VezaID uuid) RETURNS integer LANGUAGE plpgsql AS $f$
DECLARE
    v record;
    prva record;
BEGIN
    SELECT Stavka1ID, Stavka2ID INTO v FROM {P}Veze WHERE ID = VezaID;
    IF NOT FOUND THEN
        RETURN 0;
    END IF;
    PERFORM 1 FROM {P}Stavke s WHERE s.ID IN (v.Stavka1ID, v.Stavka2ID) ORDER BY s.ID FOR UPDATE;
    DELETE FROM {P}Veze WHERE ID = VezaID RETURNING Stavka1ID, Stavka2ID, Iznos1, Iznos2 INTO v;
    IF NOT FOUND THEN
        RETURN 0;
    END IF;
    prva := {P}Veza_prve_stavke((SELECT Dugovni FROM {P}Stavke WHERE ID = v.Stavka1ID), v.Iznos1, v.Iznos2);
    IF v.Stavka1ID IS NOT NULL THEN
        PERFORM {P}Pomakni_otvoreno(v.Stavka1ID, prva.d, prva.p);
    END IF;
    IF v.Stavka2ID IS NOT NULL THEN
        PERFORM {P}Pomakni_otvoreno(v.Stavka2ID, COALESCE(v.Iznos1, 0), COALESCE(v.Iznos2, 0));
    END IF;
    RETURN 1;
END $f$;

-- Removes every link of the item; the number of links removed.
CREATE OR REPLACE FUNCTION sp_{N}Otvori_Stavku(StavkaID uuid) RETURNS integer LANGUAGE plpgsql AS $f$
DECLARE
    zakljucane uuid[] := ARRAY[]::uuid[];
    potrebne uuid[];
    v record;
    prva record;
    broj integer := 0;
BEGIN
    -- The item and all its counter items, locked in key order; a link made meanwhile brings its
    -- counter item into the next round.
    LOOP
        SELECT array_agg(DISTINCT x ORDER BY x) INTO potrebne FROM (
            SELECT StavkaID AS x
            UNION SELECT CASE WHEN ve.Stavka1ID = StavkaID THEN ve.Stavka2ID ELSE ve.Stavka1ID END
                    FROM {P}Veze ve WHERE ve.Stavka1ID = StavkaID OR ve.Stavka2ID = StavkaID) u
         WHERE x IS NOT NULL;
        EXIT WHEN potrebne <@ zakljucane;
        PERFORM 1 FROM {P}Stavke s WHERE s.ID = ANY (potrebne) AND NOT s.ID = ANY (zakljucane) ORDER BY s.ID FOR UPDATE;
        zakljucane := zakljucane || potrebne;
    END LOOP;
    FOR v IN DELETE FROM {P}Veze ve WHERE ve.Stavka1ID = StavkaID OR ve.Stavka2ID = StavkaID
             RETURNING ve.Stavka1ID, ve.Stavka2ID, ve.Iznos1, ve.Iznos2 LOOP
        prva := {P}Veza_prve_stavke((SELECT Dugovni FROM {P}Stavke WHERE ID = v.Stavka1ID), v.Iznos1, v.Iznos2);
        IF v.Stavka1ID IS NOT NULL THEN
            PERFORM {P}Pomakni_otvoreno(v.Stavka1ID, prva.d, prva.p);
        END IF;
        IF v.Stavka2ID IS NOT NULL THEN
            PERFORM {P}Pomakni_otvoreno(v.Stavka2ID, COALESCE(v.Iznos1, 0), COALESCE(v.Iznos2, 0));
        END IF;
        broj := broj + 1;
    END LOOP;
    RETURN broj;
END $f$;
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
