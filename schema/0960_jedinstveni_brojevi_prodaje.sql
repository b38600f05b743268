-- One number per sales document counter (kind, entity, business unit or none, year of the date):
-- whatever path numbers a header, the database refuses a second header with the same number.
-- Numbers below 1 are not document numbers (drafts, and the first step of a renumbering).
DO $$
DECLARE
    ponovljeni text;
BEGIN
    SELECT string_agg(opis, ', ') INTO ponovljeni FROM (
        SELECT format('%s/%s', Broj, extract(year FROM Datum)) AS opis
          FROM FakturiranjeZaglavlja
         WHERE Broj > 0
         GROUP BY RadnaOrganizacijaID, DokumentFakturiranjaID, PoslovnaJedinicaID, extract(year FROM Datum), Broj
        HAVING count(*) > 1
         ORDER BY 1
         LIMIT 20) d;
    IF ponovljeni IS NOT NULL THEN
        RAISE EXCEPTION 'Brojevi dokumenata prodaje se ponavljaju (broj/godina: %). Ispravite ih pa ponovite '
                        'nadogradnju.', ponovljeni;
    END IF;
END $$;

CREATE UNIQUE INDEX IF NOT EXISTS FakturiranjeZaglavlja_JedinstvenBroj
    ON FakturiranjeZaglavlja (RadnaOrganizacijaID, DokumentFakturiranjaID,
                              coalesce(PoslovnaJedinicaID, '00000000-0000-0000-0000-000000000000'::uuid),
                              (extract(year FROM Datum)), Broj)
    WHERE Broj > 0;
