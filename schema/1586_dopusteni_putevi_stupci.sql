-- The runs over a year, a period or a selection (1540, `welmo_putevi.SkupniPutevi`) open a closed
-- document only for the columns they really write: `welmo_putevi.StupciPuteva` names them per
-- path and table, and the holds on closed documents' lines and headers let such a path change
-- a held column only when it is one of its own. None of them adds or deletes a line: a line
-- of a closed document is inserted or deleted only on a path opened for that document (1540).
-- The renumbering's column, the header's number, is one row of the same table.

CREATE TABLE IF NOT EXISTS welmo_putevi.StupciPuteva (
    Put text NOT NULL,
    Tablica text NOT NULL,
    Stupac text NOT NULL,
    PRIMARY KEY (Put, Tablica, Stupac)
);
REVOKE ALL ON TABLE welmo_putevi.StupciPuteva FROM PUBLIC;

-- Names in lower case, as a row's JSON names its columns.
DELETE FROM welmo_putevi.StupciPuteva;
INSERT INTO welmo_putevi.StupciPuteva (Put, Tablica, Stupac)
SELECT p.put, p.tablica, lower(s)
  FROM (VALUES
    -- The numbers of a year's documents of a kind.
    ('prenumeriranje', 'fakturiranjezaglavlja', ARRAY['Broj']),
    -- The taxes, selling and purchase prices, rebates and margins of the selected lines.
    ('preracun_zbog_korekcije', 'fakturiranjestavke',
     ARRAY['PorezNaDodanuVrijednostID', 'PorezNaDodanuVrijednostPosto', 'IzlaznaCijena', 'IzlazniRabatPosto',
           'IzlazniRabatCijena', 'IzlazniRabatIznos', 'IzlazniIznos', 'ProdajnaCijenaBezPDVa',
           'ProdajniIznosBezPDVa', 'ProdajnaCijenaSPDVom', 'ProdajniIznosSPDVom', 'UlaznaCijena',
           'UlaznaNabavnaCijena', 'UlaznaNabavnaCijenaIznos', 'RUCIznos', 'RUCCijena', 'RUCPosto']),
    -- The purchase prices of a period's receipts and issues, the quantity left to cost, and the
    -- selling side of raw material cleared.
    ('obrada_nabavne_cijene', 'fakturiranjestavke',
     ARRAY['UlaznaNabavnaCijena', 'UlaznaNabavnaCijenaIznos', 'IzlaznaNabavnaCijena',
           'IzlaznaNabavnaCijenaIznos', 'StanjeNabavno', 'ProdajnaCijenaSPDVom', 'ProdajniIznosSPDVom',
           'ProdajnaCijenaBezPDVa', 'ProdajniIznosBezPDVa', 'RUCCijena', 'RUCIznos', 'IzlaznaCijena',
           'IzlazniIznos']),
    -- The stored amounts rounded to two decimals.
    ('korekcija_iznosa', 'fakturiranjestavke', ARRAY['ProdajniIznosSPDVom', 'IzlazniIznos']),
    -- The purchase prices of internal documents and of documents priced by the average margin.
    ('usklada_nabavnih_cijena', 'fakturiranjestavke', ARRAY['UlaznaNabavnaCijena', 'UlaznaNabavnaCijenaIznos']),
    ('nabavne_iz_prosjecnog_ruca', 'fakturiranjestavke', ARRAY['UlaznaNabavnaCijena', 'UlaznaNabavnaCijenaIznos'])
  ) AS p(put, tablica, stupci)
 CROSS JOIN LATERAL unnest(p.stupci) s;

-- Whether a path the calling transaction opened for itself changes only its own columns of the
-- row: of the held columns (`drzani`, lower case) those that differ between the two rows.
CREATE OR REPLACE FUNCTION welmo_putevi.StupciOtvoreni(tablica text, stari jsonb, novi jsonb, drzani text[])
RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT EXISTS (
        SELECT 1 FROM welmo_putevi.OtvoreniPutevi o
         WHERE o.Transakcija = pg_current_xact_id() AND o.Proces = pg_backend_pid()
           AND NOT EXISTS (SELECT 1 FROM unnest(drzani) c
                            WHERE stari -> c IS DISTINCT FROM novi -> c
                              AND NOT EXISTS (SELECT 1 FROM welmo_putevi.StupciPuteva s
                                               WHERE s.Put = o.Put AND s.Tablica = StupciOtvoreni.tablica
                                                 AND s.Stupac = c)))
$$;
REVOKE ALL ON FUNCTION welmo_putevi.StupciOtvoreni(text, jsonb, jsonb, text[]) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION welmo_putevi.StupciOtvoreni(text, jsonb, jsonb, text[]) TO PUBLIC;

-- Whether the calling transaction of this backend may write the document of the key on the named
-- path: a path opened for that document. Asked for any path (NULL), as the holds ask, the
-- status-control and storno paths do not count: they move the document's status only. A path
-- opened for the whole transaction passes only its own columns (`StupciOtvoreni`), never a
-- whole document.
CREATE OR REPLACE FUNCTION welmo_putevi.PutOtvoren(put text, kljuc uuid) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT EXISTS (SELECT 1 FROM welmo_putevi.OtvoreniDokumenti o
                    WHERE o.Transakcija = pg_current_xact_id() AND o.Proces = pg_backend_pid()
                      AND o.Kljuc = PutOtvoren.kljuc
                      AND (o.Put = PutOtvoren.put
                           OR (PutOtvoren.put IS NULL AND o.Put NOT IN ('status_dokumenta', 'storno_dokumenta'))))
$$;

-- The hold on a closed document's lines (1504, 1541): a set-based path changes its own columns.
CREATE OR REPLACE FUNCTION trgFakturiranjeStavkeZakljucanDokument() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    oznaka text;
    zaglavlje uuid;
BEGIN
    FOREACH zaglavlje IN ARRAY CASE TG_OP WHEN 'INSERT' THEN ARRAY[NEW.ZaglavljeID]
                                          WHEN 'DELETE' THEN ARRAY[OLD.ZaglavljeID]
                                          ELSE ARRAY[OLD.ZaglavljeID, NEW.ZaglavljeID] END
    LOOP
        SELECT s.Oznaka::text INTO oznaka
          FROM FakturiranjeZaglavlja h JOIN StatusiKnjizenja s ON s.ID = h.StatusKnjizenjaID
         WHERE h.ID = zaglavlje;
        IF oznaka IN ('Z', 'K', 'O', 'F', 'A')
           AND NOT pg_has_role(current_user, (SELECT c.relowner FROM pg_class c
                                               WHERE c.oid = TG_RELID), 'MEMBER')
           AND NOT welmo_putevi.PutOtvoren(NULL::text, zaglavlje)
           AND NOT (TG_OP = 'UPDATE'
                    AND welmo_putevi.StupciOtvoreni('fakturiranjestavke', to_jsonb(OLD), to_jsonb(NEW),
                        ARRAY['zaglavljeid', 'robaid', 'ulaznakolicina', 'izlaznakolicina', 'ulaznacijena',
                              'ulaznirabatposto', 'ulaznacijenabezpdva', 'ulazniiznosbezpdva',
                              'ulaznanabavnacijena', 'ulaznanabavnacijenaiznos', 'izlaznacijena',
                              'izlaznirabatposto', 'izlazniiznos', 'prodajnacijenaspdvom',
                              'poreznadodanuvrijednostposto'])) THEN
            RAISE EXCEPTION '%', CASE oznaka
                WHEN 'Z' THEN 'Dokument se ne može mijenjati jer je zaključen.'
                WHEN 'K' THEN 'Dokument se ne može mijenjati jer je proknjižen u financijsko knjigovodstvo.'
                WHEN 'O' THEN 'Dokument se ne može mijenjati jer je obrađen.'
                WHEN 'F' THEN 'Dokument se ne može mijenjati jer je fakturiran.'
                ELSE 'Dokument se ne može mijenjati jer je automatski generirana temeljnica.' END;
        END IF;
    END LOOP;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END $$;

-- The hold on a closed stock or purchasing document's header (1505, 1541): a set-based path
-- changes its own columns (the renumbering the number alone).
CREATE OR REPLACE FUNCTION trgFakturiranjeZaglavljaZakljucanDokument() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    oznaka text;
BEGIN
    IF pg_has_role(current_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = TG_RELID), 'MEMBER') THEN
        RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    SELECT s.Oznaka::text INTO oznaka
      FROM StatusiKnjizenja s
      JOIN FakturiranjeDokumenti d ON d.ID = OLD.DokumentFakturiranjaID
      JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID
     WHERE s.ID = OLD.StatusKnjizenjaID
       AND (coalesce(k.Skladisno, 0) = 1 OR coalesce(k.Nabava, 0) = 1);
    IF oznaka IN ('Z', 'K', 'O', 'F', 'A')
       AND (TG_OP = 'DELETE'
            OR (OLD.DokumentFakturiranjaID, OLD.RadnaOrganizacijaID, OLD.PoslovnaJedinicaID, OLD.Broj, OLD.Datum,
                OLD.PoslovniPartnerID, OLD.UlazniDokumentID, OLD.UlazniDokumentBroj, OLD.UlazniDokumentDatum,
                OLD.URUkupniIznos, OLD.DatumDopreme, OLD.NacinDopremeID, OLD.MjestoTroskaID, OLD.NosiocTroskaID,
                OLD.FakturiraID, OLD.Opis, OLD.Napomena, OLD.Provizija, OLD.Popust1, OLD.Popust2)
               IS DISTINCT FROM
               (NEW.DokumentFakturiranjaID, NEW.RadnaOrganizacijaID, NEW.PoslovnaJedinicaID, NEW.Broj, NEW.Datum,
                NEW.PoslovniPartnerID, NEW.UlazniDokumentID, NEW.UlazniDokumentBroj, NEW.UlazniDokumentDatum,
                NEW.URUkupniIznos, NEW.DatumDopreme, NEW.NacinDopremeID, NEW.MjestoTroskaID, NEW.NosiocTroskaID,
                NEW.FakturiraID, NEW.Opis, NEW.Napomena, NEW.Provizija, NEW.Popust1, NEW.Popust2))
       AND NOT welmo_putevi.PutOtvoren(NULL::text, OLD.ID)
       AND NOT (TG_OP = 'UPDATE'
                AND welmo_putevi.StupciOtvoreni('fakturiranjezaglavlja', to_jsonb(OLD), to_jsonb(NEW),
                    ARRAY['dokumentfakturiranjaid', 'radnaorganizacijaid', 'poslovnajedinicaid', 'broj', 'datum',
                          'poslovnipartnerid', 'ulaznidokumentid', 'ulaznidokumentbroj', 'ulaznidokumentdatum',
                          'urukupniiznos', 'datumdopreme', 'nacindopremeid', 'mjestotroskaid', 'nosioctroskaid',
                          'fakturiraid', 'opis', 'napomena', 'provizija', 'popust1', 'popust2'])) THEN
        RAISE EXCEPTION '%', CASE oznaka
            WHEN 'Z' THEN 'Dokument se ne može mijenjati jer je zaključen.'
            WHEN 'K' THEN 'Dokument se ne može mijenjati jer je proknjižen u financijsko knjigovodstvo.'
            WHEN 'O' THEN 'Dokument se ne može mijenjati jer je obrađen.'
            WHEN 'F' THEN 'Dokument se ne može mijenjati jer je fakturiran.'
            ELSE 'Dokument se ne može mijenjati jer je automatski generirana temeljnica.' END;
    END IF;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END $$;
