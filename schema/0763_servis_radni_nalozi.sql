-- Service work orders: the registers of the subjects brought in for service (their groups and
-- kinds), the stored job descriptions, and the work-order columns of the sales header. Tables
-- are created only when missing, columns added only when missing.

DO $$
DECLARE
    t text;
BEGIN
    FOREACH t IN ARRAY ARRAY['ServisKlasifikatoriPredmetaRadnihNaloga', 'ServisVrstePredmetaRadnihNaloga',
                             'ServisPredmetiRadnihNaloga', 'ServisOpisiRadnihNaloga'] LOOP
        EXECUTE format('CREATE TABLE IF NOT EXISTS %s (ID uuid PRIMARY KEY DEFAULT gen_random_uuid())', t);
        EXECUTE format('ALTER TABLE %s'
                       ' ADD COLUMN IF NOT EXISTS Oznaka citext,'
                       ' ADD COLUMN IF NOT EXISTS InsertTime timestamp,'
                       ' ADD COLUMN IF NOT EXISTS InsertUser citext,'
                       ' ADD COLUMN IF NOT EXISTS UpdateTime timestamp,'
                       ' ADD COLUMN IF NOT EXISTS UpdateUser citext', t);
    END LOOP;
END $$;

ALTER TABLE ServisKlasifikatoriPredmetaRadnihNaloga ADD COLUMN IF NOT EXISTS Naziv citext;
ALTER TABLE ServisVrstePredmetaRadnihNaloga ADD COLUMN IF NOT EXISTS Naziv citext;
ALTER TABLE ServisOpisiRadnihNaloga ADD COLUMN IF NOT EXISTS Opis citext;
ALTER TABLE ServisPredmetiRadnihNaloga
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS KlasifikatorPredmetaRadnihNalogaID uuid
        REFERENCES ServisKlasifikatoriPredmetaRadnihNaloga (ID),
    ADD COLUMN IF NOT EXISTS JedinicaMjereID uuid REFERENCES FakturiranjeJediniceMjere (ID),
    ADD COLUMN IF NOT EXISTS KataloskaOznaka citext,
    ADD COLUMN IF NOT EXISTS Opis citext,
    ADD COLUMN IF NOT EXISTS VrstaPredmetaRadnihNalogaID uuid REFERENCES ServisVrstePredmetaRadnihNaloga (ID),
    ADD COLUMN IF NOT EXISTS Model citext;
-- Two subjects never share a name: the add-subject dialog reads the refusal as "already there".
CREATE UNIQUE INDEX IF NOT EXISTS ServisPredmetiRadnihNaloga_Naziv ON ServisPredmetiRadnihNaloga (Naziv);

-- The work order's own header columns: the subject and the invoice that came with it.
ALTER TABLE FakturiranjeZaglavlja
    ADD COLUMN IF NOT EXISTS PredmetRadnogNalogaID uuid REFERENCES ServisPredmetiRadnihNaloga (ID),
    ADD COLUMN IF NOT EXISTS UlazniDokumentBroj citext,
    ADD COLUMN IF NOT EXISTS SerijskiBroj citext,
    ADD COLUMN IF NOT EXISTS PredmetUGaranciji kwbit,
    ADD COLUMN IF NOT EXISTS Valuta timestamp;

-- The documents generated from a work order are found by it.
CREATE INDEX IF NOT EXISTS FakturiranjeVeze_NaTemeljuID ON FakturiranjeVeze (NaTemeljuID);

-- The service unit's address and contact, printed on the service receipt.
ALTER TABLE FakturiranjePoslovneJedinice
    ADD COLUMN IF NOT EXISTS Mjesto citext,
    ADD COLUMN IF NOT EXISTS UlicaIBroj citext,
    ADD COLUMN IF NOT EXISTS Telefon citext,
    ADD COLUMN IF NOT EXISTS KontaktOsoba citext;
