-- The costing function's variables (cijena, stanje) share their names with columns that the
-- sales tables now have; inside the function the variable is meant. The directive goes into
-- the body: setting plpgsql.variable_conflict on the function needs a superuser, and the
-- database owner applies the schema. The slices go into FakturiranjeNabavnaCijena through the
-- owner's ZapisiNabavniUdio (no program user writes that table), each after its receipt line's
-- open quantity was lowered here in the user's own rights.
CREATE OR REPLACE FUNCTION FunkcijeObradiNabavnuCijenu(p_izlaz uuid, p_roba uuid, p_pj uuid, p_kolicina numeric)
    RETURNS double precision
    LANGUAGE plpgsql VOLATILE AS $$
#variable_conflict use_variable
DECLARE
    r record;
    ostatak numeric := p_kolicina;
    uzeto numeric;
    cijena numeric;
    stanje numeric;
    tezinski numeric := 0;
    ukupno numeric := 0;
    ima boolean := false;
    zadnja boolean := false;
BEGIN
    FOR r IN
        SELECT s.ID, s.UlaznaNabavnaCijena::numeric AS Cijena, s.StanjeNabavno AS Stanje
          FROM FakturiranjeStavke s
          JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID
          JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID
         WHERE s.RobaID = p_roba AND s.StanjeNabavno <> 0 AND z.PoslovnaJedinicaID = p_pj AND d.Ulazni = 1
         ORDER BY z.Datum, z.Broj, s.RedniBroj, s.ID
           FOR UPDATE OF s
    LOOP
        ima := true;
        cijena := CASE WHEN coalesce(r.Cijena, 0) = 0 THEN 0.0001 ELSE r.Cijena END;
        stanje := r.Stanje;
        IF stanje >= ostatak THEN
            zadnja := true;
            uzeto := ostatak;
            stanje := stanje - ostatak;
            ostatak := 0;
        ELSE
            uzeto := stanje;
            ostatak := ostatak - stanje;
            stanje := 0;
        END IF;
        tezinski := tezinski + uzeto * cijena;
        ukupno := ukupno + uzeto;
        UPDATE FakturiranjeStavke SET StanjeNabavno = round(stanje, 2) WHERE ID = r.ID;
        PERFORM ZapisiNabavniUdio(p_izlaz, r.ID, cijena, uzeto);
        EXIT WHEN zadnja;
    END LOOP;
    IF NOT ima THEN
        RETURN 0;
    END IF;
    IF ostatak <> p_kolicina THEN
        UPDATE FakturiranjeStavke SET StanjeNabavno = round(ostatak, 2) WHERE ID = p_izlaz;
    END IF;
    IF ukupno <> 0 AND tezinski <> 0 THEN
        cijena := round(tezinski / ukupno, 2);
        UPDATE FakturiranjeStavke s
           SET IzlaznaNabavnaCijena = CASE WHEN coalesce(g.Usluga, 0) = 1 THEN 0 ELSE cijena END,
               IzlaznaNabavnaCijenaIznos = CASE WHEN coalesce(g.Usluga, 0) = 1 THEN 0 ELSE s.IzlaznaKolicina * cijena END
          FROM FakturiranjeRoba g
         WHERE s.ID = p_izlaz AND g.ID = p_roba;
        IF NOT FOUND THEN
            UPDATE FakturiranjeStavke SET IzlaznaNabavnaCijena = cijena, IzlaznaNabavnaCijenaIznos = IzlaznaKolicina * cijena
             WHERE ID = p_izlaz;
        END IF;
        RETURN (tezinski / ukupno)::double precision;
    END IF;
    RETURN 0;
END $$;
