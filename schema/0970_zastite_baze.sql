-- What the database itself holds, whatever a program login sends it over a plain connection:
--  * the users' rights (Prava, PravaModuli) are read by every program user and written only
--    through the functions below, which check that the caller may administer users;
--  * no program user empties a table (TRUNCATE);
--  * the backup folders and the other paths and hosts listed in StupciAdministratora are
--    changed only by a user with the right to change the settings;
--  * an issued (fiscalized) till receipt and its lines, and a fiscalized sales document, keep
--    what was issued: number, date, place, amounts, protective code; the documented changes
--    after the issue (the payment method, the partner, the fiscal service's answer, the
--    links to generated documents and the status flags) stay open;
--  * no money or quantity column holds NaN or an infinity.
-- Tables that later scripts make or extend get these rules when the owner grants the users
-- their rights after the scripts (UrediPravaKorisnika calls UrediZastiteBaze). The database
-- owner's own maintenance is not held.

\i zastite/imapravoadministracije.sql

\i zastite/provjeripravokorisnika.sql

\i zastite/upisipravanovogkorisnika.sql

\i zastite/postavipravokorisnika.sql

\i zastite/postavipravomodulakorisnika.sql

\i zastite/obrisipravakorisnika.sql

-- Settings only a user with the right to change the settings changes: a column, or '*' for
-- every row of the table (adding, changing and removing them). Names as the server keeps them.
CREATE TABLE IF NOT EXISTS StupciAdministratora (
    Tablica text NOT NULL,
    Stupac text NOT NULL,
    PRIMARY KEY (Tablica, Stupac)
);
INSERT INTO StupciAdministratora (Tablica, Stupac) VALUES
    ('postavkebackup', '*'),
    ('postavkeopce', 'putanjazabackuppozakljuckublagajne'),
    ('postavkeopce', 'putanjazabackuppozakljuckublagajne2'),
    ('postavkeopce', 'putanjazazadnjibackuppozakljuckublagajne'),
    ('postavkeopce', 'brojkopijazabackuppozakljuckublagajne'),
    ('postavkeopce', 'brojdanazazadnjibackuppozakljuckublagajne'),
    ('postavkeopce', 'putanjabackupdatotekenasqlserverulokalna'),
    ('postavkeopce', 'putanjabackupdatotekenasqlserverumrezna'),
    ('postavkeopce', 'backuprestoreputanja'),
    ('postavkeopce', 'posdefputanjazaprijenospodataka'),
    ('postavkeopce', 'posdefputanjazaprijenospodatakausb')
ON CONFLICT DO NOTHING;

\i zastite/trgpostavkeadministratora.sql

\i zastite/prvipromijenjenistupac.sql

\i zastite/vlasniktablice.sql

\i zastite/dokumentizdan.sql

\i zastite/ovatransakcija.sql

\i zastite/trgposracunizdan.sql

\i zastite/trgposstavkeizdanogracuna.sql

\i zastite/trgfakturiranjedokumentizdan.sql

\i dokumenti/uredikonacnebrojeve.sql
\i zastite/uredizastitebaze.sql
REVOKE ALL ON FUNCTION UrediZastiteBaze() FROM PUBLIC;

REVOKE ALL ON FUNCTION UrediPravaKorisnika() FROM PUBLIC;
