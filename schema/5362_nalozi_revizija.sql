-- The payment orders, their templates and the purpose codes carry the login and time of their
-- insert and last change as the server's session has them: a clerk can no longer sign an order
-- with another user's name.
SELECT ledger_dodaj_reviziju('Nalozi');
SELECT ledger_dodaj_reviziju('NaloziPredlosci');
SELECT ledger_dodaj_reviziju('NaloziOpisiPlacanja');
