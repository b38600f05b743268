-- Master data that must not repeat, kept so by the database and not only by the checks of the
-- forms (two workstations saving at once both pass those checks):
-- - a partner's two name lines (an empty second line is one value, whether NULL or blank);
-- - a business unit's name and code within its entity, and its fiscal premises mark;
-- - an article's code, catalogue code and bar code, each when not empty;
-- - an item number of one article within one sales price list.
-- Rows that already repeat stop the upgrade with a list of them, so that nothing is merged or
-- renamed behind the user's back.
ALTER TABLE PoslovniPartneri ADD COLUMN IF NOT EXISTS Naziv2 citext;
ALTER TABLE FakturiranjePoslovneJedinice ADD COLUMN IF NOT EXISTS Oznaka citext;
ALTER TABLE FakturiranjeRoba
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS KataloskaOznaka citext,
    ADD COLUMN IF NOT EXISTS BarCode citext;

DO $$
DECLARE
    ponovljeni text[] := '{}';
    popis text;
BEGIN
    SELECT string_agg(opis, ', ') INTO popis FROM (
        SELECT format('"%s / %s"', Naziv1, coalesce(Naziv2, '')) AS opis
          FROM PoslovniPartneri
         GROUP BY Naziv1, coalesce(Naziv2, '')
        HAVING count(*) > 1
         ORDER BY 1
         LIMIT 20) d;
    IF popis IS NOT NULL THEN
        ponovljeni := ponovljeni || ('- poslovni partneri (Naziv 1 / Naziv 2): ' || popis);
    END IF;

    SELECT string_agg(opis, ', ') INTO popis FROM (
        SELECT format('"%s / %s"', Naziv, coalesce(Oznaka, '')) AS opis
          FROM FakturiranjePoslovneJedinice
         GROUP BY RadnaOrganizacijaID, Naziv, coalesce(Oznaka, '')
        HAVING count(*) > 1
         ORDER BY 1
         LIMIT 20) d;
    IF popis IS NOT NULL THEN
        ponovljeni := ponovljeni || ('- poslovne jedinice (Naziv / Oznaka): ' || popis);
    END IF;

    SELECT string_agg(opis, ', ') INTO popis FROM (
        SELECT format('"%s"', FiskalnaOznakaPJ) AS opis
          FROM FakturiranjePoslovneJedinice
         WHERE FiskalnaOznakaPJ <> ''
         GROUP BY RadnaOrganizacijaID, FiskalnaOznakaPJ
        HAVING count(*) > 1
         ORDER BY 1
         LIMIT 20) d;
    IF popis IS NOT NULL THEN
        ponovljeni := ponovljeni || ('- fiskalne oznake poslovnih prostora: ' || popis);
    END IF;

    SELECT string_agg(opis, ', ') INTO popis FROM (
        SELECT format('%s "%s"', k.naziv, k.vrijednost) AS opis
          FROM FakturiranjeRoba r
         CROSS JOIN LATERAL (VALUES ('oznaka', r.Oznaka), ('kataloška oznaka', r.KataloskaOznaka),
                                    ('bar kod', r.BarCode)) AS k (naziv, vrijednost)
         WHERE k.vrijednost <> ''
         GROUP BY k.naziv, k.vrijednost
        HAVING count(*) > 1
         ORDER BY 1
         LIMIT 20) d;
    IF popis IS NOT NULL THEN
        ponovljeni := ponovljeni || ('- roba/usluge: ' || popis);
    END IF;

    SELECT string_agg(opis, ', ') INTO popis FROM (
        SELECT format('"%s" (%s)', z.Naziv, s.RedniBroj) AS opis
          FROM FakturiranjeProdajniCjenikStavke s
          JOIN FakturiranjeProdajniCjenikZaglavlja z ON z.ID = s.ZaglavljeID
         GROUP BY s.ZaglavljeID, z.Naziv, s.RobaID, s.RedniBroj
        HAVING count(*) > 1
         ORDER BY 1
         LIMIT 20) d;
    IF popis IS NOT NULL THEN
        ponovljeni := ponovljeni || ('- stavke prodajnih cjenika s istim rednim brojem artikla: ' || popis);
    END IF;

    IF cardinality(ponovljeni) > 0 THEN
        RAISE EXCEPTION E'Matični podaci se ponavljaju:\n%\nIspravite ih pa ponovite nadogradnju.',
            array_to_string(ponovljeni, E'\n');
    END IF;
END $$;

DROP INDEX IF EXISTS PoslovniPartneri_Naziv;
CREATE UNIQUE INDEX PoslovniPartneri_Naziv ON PoslovniPartneri (Naziv1, (coalesce(Naziv2, '')));

CREATE UNIQUE INDEX IF NOT EXISTS FakturiranjePoslovneJedinice_NazivOznaka
    ON FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, (coalesce(Oznaka, '')));
CREATE UNIQUE INDEX IF NOT EXISTS FakturiranjePoslovneJedinice_FiskalnaOznakaPJ
    ON FakturiranjePoslovneJedinice (RadnaOrganizacijaID, FiskalnaOznakaPJ) WHERE FiskalnaOznakaPJ <> '';

CREATE UNIQUE INDEX IF NOT EXISTS FakturiranjeRoba_JedinstvenaOznaka ON FakturiranjeRoba (Oznaka)
    WHERE Oznaka <> '';
CREATE UNIQUE INDEX IF NOT EXISTS FakturiranjeRoba_JedinstvenaKataloskaOznaka ON FakturiranjeRoba (KataloskaOznaka)
    WHERE KataloskaOznaka <> '';
CREATE UNIQUE INDEX IF NOT EXISTS FakturiranjeRoba_JedinstveniBarCode ON FakturiranjeRoba (BarCode)
    WHERE BarCode <> '';

CREATE UNIQUE INDEX IF NOT EXISTS FakturiranjeProdajniCjenikStavke_RedniBroj
    ON FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj);
