-- What program users may do. Every login that KreirajKorisnika makes is a member of the
-- group role welmo_program (the superuser set-up defines that function itself, so that its
-- body, which runs with the right to create roles, is never one the owner wrote), which may read and change the program's tables except the
-- stored credentials of outside services listed in TajniStupci (the e-mail account, the
-- fiscal certificate, the web services, e-invoice accounts, exported password verifiers).
-- Only the database owner and the members of welmo_tajne, the users whose work needs them
-- (fiscalizing, sending e-mail, the web services), may read or change those columns; the
-- owner adds users to welmo_tajne (GRANT welmo_tajne TO ...). Both roles belong to the
-- cluster and are made by the superuser set-up (schema::secureUserAdministration); the
-- owner runs UrediPravaKorisnika after every run of the scripts.

CREATE TABLE IF NOT EXISTS TajniStupci (
    Tablica text NOT NULL,
    Stupac text NOT NULL,
    PRIMARY KEY (Tablica, Stupac)
);
-- Names as the server keeps them (lower case). A table or column that does not exist yet
-- is simply skipped until it does.
INSERT INTO TajniStupci (Tablica, Stupac) VALUES
    ('postavkeopce', 'email_pass'),
    ('fakturiranjeposlovnejedinice', 'fiscertifikatpass'),
    ('postavkeapi', 'apilozinka'),
    ('postavkeapi', 'webapikey'),
    ('poslovnipartneri', 'eracunftp_pass'),
    ('radneorganizacije', 'parametarlozinka_eracun'),
    ('radneorganizacije', 'parametarwebapikey_eracun'),
    ('posizvozlogini', 'pwd')
ON CONFLICT DO NOTHING;

\i korisnici/uredipravakorisnika.sql
REVOKE ALL ON FUNCTION UrediPravaKorisnika() FROM PUBLIC;

\i korisnici/retcizakorisnika.sql
