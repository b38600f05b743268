-- Columns that travel with a stored credential: where the program sends it (the mail server
-- and its port and security, the fiscal service, a web service's root address, a partner's
-- e-invoice FTP server, the intermediary an entity's e-invoice password goes to). Whoever may
-- change them decides who receives the secret, so every program user reads them, but only
-- the owner and the members of welmo_tajne write them.
CREATE TABLE IF NOT EXISTS StupciUzTajne (
    Tablica text NOT NULL,
    Stupac text NOT NULL,
    PRIMARY KEY (Tablica, Stupac)
);
-- Names as the server keeps them (lower case); a column that does not exist is skipped.
INSERT INTO StupciUzTajne (Tablica, Stupac) VALUES
    ('postavkeopce', 'emailserver'),
    ('postavkeopce', 'email_smtp_port'),
    ('postavkeopce', 'email_smtp_secure'),
    ('postavkeopce', 'fissoap_url'),
    ('postavkeopce', 'fissoap_port'),
    ('postavkeopce', 'fissoap_url_test'),
    ('postavkeopce', 'fissoap_port_test'),
    ('postavkeapi', 'apirooturl'),
    ('poslovnipartneri', 'eracunftp_server'),
    ('poslovnipartneri', 'eracunftp_port'),
    ('radneorganizacije', 'parametarapi_eracunid')
ON CONFLICT DO NOTHING;

REVOKE ALL ON FUNCTION UrediPravaKorisnika() FROM PUBLIC;
